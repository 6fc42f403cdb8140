# What a MinGW-built upload.exe needs beside it on a Windows machine without
# Qt or MinGW: the Qt libraries, the platform, style and image-format
# plugins, and the MinGW runtime. Copied into the build's application folder
# and installed with the program.

set(UPLOAD_QT_LIBRARIES Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Xml Qt5::Concurrent)
set(UPLOAD_QT_PLUGINS
    Qt5::QWindowsIntegrationPlugin platforms
    Qt5::QWindowsVistaStylePlugin styles
    Qt5::QICOPlugin imageformats
    Qt5::QJpegPlugin imageformats
    Qt5::QGifPlugin imageformats)

set(UPLOAD_MINGW_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The MinGW runtime ${dll} was not found")
    endif()
    list(APPEND UPLOAD_MINGW_RUNTIME ${path})
endforeach()

set(copies)
foreach(library ${UPLOAD_QT_LIBRARIES})
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different
         $<TARGET_FILE:${library}> ${UPLOAD_APP_DIR}/)
    install(FILES $<TARGET_FILE:${library}> DESTINATION .)
endforeach()
foreach(dll ${UPLOAD_MINGW_RUNTIME})
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dll} ${UPLOAD_APP_DIR}/)
    install(FILES ${dll} DESTINATION .)
endforeach()
list(LENGTH UPLOAD_QT_PLUGINS count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET UPLOAD_QT_PLUGINS ${i} plugin)
    list(GET UPLOAD_QT_PLUGINS ${j} folder)
    list(APPEND copies
         COMMAND ${CMAKE_COMMAND} -E make_directory ${UPLOAD_APP_DIR}/${folder}
         COMMAND ${CMAKE_COMMAND} -E copy_if_different
                 $<TARGET_FILE:${plugin}> ${UPLOAD_APP_DIR}/${folder}/)
    install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${folder})
endforeach()
add_custom_target(upload-runtime ALL ${copies} VERBATIM)
