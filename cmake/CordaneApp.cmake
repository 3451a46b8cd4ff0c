# The program's own code, one static library per layer, each linking only the layers below it:
#   cordane_net      net/, cloud/client/, cloud/report/   (over cordane_core and paperloom)
#   cordane_panels   panels/, addressbook/, the rest of cloud/
#   cordane_dialogs  dialogs/, sitereport/
#   cordane_app      app/ without main.cpp, which alone makes the program.
find_package(Qt5 5.15 REQUIRED COMPONENTS Widgets Network Xml PrintSupport)
# Device files over FTP and the cloud service requests go through libcurl; 7.87 brings the
# cleanup that leaves a name lookup behind, 7.85 the protocols named as text.
find_package(CURL 7.87 REQUIRED)

cordane_library(cordane_net STATIC
    DIRS net cloud/client cloud/report
    LIBS cordane_core paperloom Qt5::Network Qt5::Xml CURL::libcurl)
cordane_library(cordane_panels STATIC
    DIRS panels addressbook cloud
    LIBS cordane_net Qt5::Widgets
    EXCLUDE cloud/client/ cloud/report/)
cordane_library(cordane_dialogs STATIC
    DIRS dialogs sitereport
    LIBS cordane_panels Qt5::PrintSupport)
cordane_library(cordane_app STATIC
    DIRS app
    LIBS cordane_dialogs
    EXCLUDE app/main.cpp)
include(${PROJECT_SOURCE_DIR}/cmake/CordaneTranslations.cmake)
target_sources(cordane_app PRIVATE ${cordane_translation_resource})

add_executable(cordane ${PROJECT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(cordane PRIVATE cordane_app)
