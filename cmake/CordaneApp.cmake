# The program's own code: every source below these folders forms the static library cordane_app,
# which the program and the tests link; app/main.cpp alone makes the program.
set(CORDANE_APP_DIRS net app panels dialogs addressbook cloud sitereport)
set(cordane_app_dirs_present)
foreach(dir ${CORDANE_APP_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(FILTER found EXCLUDE REGEX "app/main\\.cpp$")
    if(found)
        list(APPEND cordane_app_dirs_present ${PROJECT_SOURCE_DIR}/${dir})
    endif()
endforeach()

if(cordane_app_dirs_present)
    find_package(Qt5 5.15 REQUIRED COMPONENTS Widgets Network Xml PrintSupport)
    # Device files over FTP and the cloud service requests go through libcurl; 7.87 brings the
    # cleanup that leaves a name lookup behind, 7.85 the protocols named as text.
    find_package(CURL 7.87 REQUIRED)
    cordane_library(cordane_app STATIC
        DIRS ${cordane_app_dirs_present}
        LIBS cordane_core Qt5::Widgets Qt5::Network Qt5::Xml Qt5::PrintSupport CURL::libcurl
        EXCLUDE app/main.cpp)
    include(${PROJECT_SOURCE_DIR}/cmake/CordaneTranslations.cmake)
    target_sources(cordane_app PRIVATE ${cordane_translation_resource})
    if(TARGET paperloom)
        target_link_libraries(cordane_app PUBLIC paperloom)
    endif()
    if(EXISTS ${PROJECT_SOURCE_DIR}/app/main.cpp)
        add_executable(cordane ${PROJECT_SOURCE_DIR}/app/main.cpp)
        target_link_libraries(cordane PRIVATE cordane_app)
    endif()
endif()
