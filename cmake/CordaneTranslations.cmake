# The program's translation catalogs.
# lrelease makes the .qm files from resources/translations/*.ts at build time, into the resource
# folder ":/translator/Languages/" together with Qt's own Italian catalog (Debian's
# qttranslations5-l10n, in the folder qmake names). The .ts files are refreshed from the sources
# only on request:
#     cmake --build build --target cordane_update_translations
find_package(Qt5 5.15 REQUIRED COMPONENTS LinguistTools)

# Folders whose sources hold translatable texts, as lupdate reads them.
set(CORDANE_TRANSLATED_DIRS app net panels dialogs addressbook cloud sitereport paperloom core)
set(CORDANE_CATALOGS Cordane_en Cordane_it)
# Qt's own catalogs are where the installed Qt keeps its translations.
get_target_property(qmake Qt5::qmake IMPORTED_LOCATION)
execute_process(COMMAND ${qmake} -query QT_INSTALL_TRANSLATIONS
                OUTPUT_VARIABLE qt_translations_dir OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE qmake_result)
if(NOT qmake_result EQUAL 0 OR qt_translations_dir STREQUAL "")
    message(FATAL_ERROR "${qmake} -query QT_INSTALL_TRANSLATIONS failed: cannot find Qt's catalogs")
endif()
set(CORDANE_QTBASE_IT_CATALOG ${qt_translations_dir}/qtbase_it.qm)
if(NOT EXISTS ${CORDANE_QTBASE_IT_CATALOG})
    message(FATAL_ERROR "${CORDANE_QTBASE_IT_CATALOG} is missing: install qttranslations5-l10n (tools/install-deps.sh)")
endif()

set(catalog_dir ${PROJECT_SOURCE_DIR}/resources/translations)
set(ts_files)
foreach(catalog ${CORDANE_CATALOGS})
    list(APPEND ts_files ${catalog_dir}/${catalog}.ts)
endforeach()

# The lupdate command line; the catalog test runs the same one over copies of the .ts files.
get_target_property(CORDANE_LUPDATE Qt5::lupdate IMPORTED_LOCATION)
set(CORDANE_LUPDATE_OPTIONS -silent -no-obsolete -locations none)
add_custom_target(cordane_update_translations
    COMMAND ${CORDANE_LUPDATE} ${CORDANE_LUPDATE_OPTIONS} ${CORDANE_TRANSLATED_DIRS} -ts ${ts_files}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Updating the translation catalogs from the sources"
    VERBATIM)

set(qm_dir ${PROJECT_BINARY_DIR}/translations)
file(MAKE_DIRECTORY ${qm_dir})
set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${qm_dir})
qt5_add_translation(cordane_qm_files ${ts_files} OPTIONS -silent)

set(qrc_entries)
foreach(catalog ${CORDANE_CATALOGS})
    string(APPEND qrc_entries "        <file alias=\"translator/Languages/${catalog}.qm\">${catalog}.qm</file>\n")
endforeach()
string(APPEND qrc_entries "        <file alias=\"translator/Languages/qt_it.qm\">${CORDANE_QTBASE_IT_CATALOG}</file>\n")
# Written only when it changes, so that a new configure run rebuilds nothing.
file(WRITE ${qm_dir}/cordane_translations.qrc.new
     "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/\">\n${qrc_entries}    </qresource>\n</RCC>\n")
configure_file(${qm_dir}/cordane_translations.qrc.new ${qm_dir}/cordane_translations.qrc COPYONLY)
qt5_add_resources(cordane_translation_resource ${qm_dir}/cordane_translations.qrc)
set_source_files_properties(${cordane_translation_resource} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
