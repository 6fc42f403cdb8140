# Writes the build's header: which commit the program was built from, and
# its date, so that two builds of one version can be told apart. Run at
# every build (cmake -P); the header changes, and what includes it is built
# again, only when the build does.
#   -DSOURCE_DIR=<the clone> -DOUTPUT=<uploadbuild.h> -DVERSION=<1.4.0>
#   -DBUILD=<a build given from outside, where there is no clone>
if(NOT BUILD)
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} log -1 --format=%h,%cs
                        OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
        # Sources changed since the commit (not the build folders) make a
        # build that is not that commit's.
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} status --porcelain --untracked-files=no
                        OUTPUT_VARIABLE changes OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(commit AND NOT failed)
        string(REPLACE "," ";" commit "${commit}")
        list(GET commit 0 hash)
        list(GET commit 1 date)
        if(changes)
            set(hash "${hash}-modified")
        endif()
        set(BUILD "${hash}, ${date}")
    else()
        set(BUILD "unknown")
    endif()
endif()
set(text "#ifndef UPLOADBUILD_H
#define UPLOADBUILD_H

// Made at every build by cmake/uploadbuild.cmake: the commit and its date.
#define UPLOAD_BUILD \"${BUILD}\"
// The version with its build, as --version, the upload log's Version, the
// Windows file properties and the package say it.
#define UPLOAD_VERSION_TEXT \"${VERSION} (build ${BUILD})\"

#endif // UPLOADBUILD_H
")
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} before)
endif()
if(NOT before STREQUAL text)
    file(WRITE ${OUTPUT} "${text}")
endif()
