# Lists the tests of a test executable and writes a CTest file that registers one
# test per suite: the tests of a suite run in one process, shuffled, so that no
# test comes to depend on one before it. The seed is GTEST_RANDOM_SEED from the
# environment (scripts/test picks and prints one), else one gtest prints.
# SETTINGS names a file that sets EXE, WORKDIR, OUT, TIMEOUT, LABEL (every test
# of the executable has it), ENVIRONMENT (a list), LOCKED_FILTER and LOCK (the
# tests the filter names run under that resource lock).
cmake_minimum_required(VERSION 3.25)
include("${SETTINGS}")

# The suites and their tests that the gtest filter selects, as
# "<prefix>_SUITES" and "<prefix>_TESTS_<index>".
function(list_suites prefix filter)
    execute_process(COMMAND "${EXE}" --gtest_list_tests "--gtest_filter=${filter}"
        WORKING_DIRECTORY "${WORKDIR}" OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${result}):\n${listing}")
    endif()
    # the parameter comments may hold any character, a list's brackets and separators among them
    string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(suites "")
    set(index -1)
    foreach(line IN LISTS lines)
        if(line MATCHES "^([^ ].*)\\.$")
            list(APPEND suites "${CMAKE_MATCH_1}")
            math(EXPR index "${index} + 1")
            set(tests_${index} "")
        elseif(line MATCHES "^  ([^ ]+)$")
            list(APPEND tests_${index} "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    set(${prefix}_SUITES "${suites}" PARENT_SCOPE)
    if(index GREATER_EQUAL 0)
        foreach(i RANGE ${index})
            set(${prefix}_TESTS_${i} "${tests_${i}}" PARENT_SCOPE)
        endforeach()
    endif()
endfunction()

set(script "")
# One CTest test: its name, its gtest filter and the resource lock it runs under, if any.
function(add_suite name filter lock)
    string(APPEND script "add_test([==[${name}]==] [==[${EXE}]==] [==[--gtest_filter=${filter}]==] --gtest_shuffle)\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] TIMEOUT ${TIMEOUT} LABELS [==[${LABEL}]==]")
    if(ENVIRONMENT)
        string(APPEND script " ENVIRONMENT [==[${ENVIRONMENT}]==]")
    endif()
    if(lock)
        string(APPEND script " RESOURCE_LOCK [==[${lock}]==]")
    endif()
    string(APPEND script ")\n")
    set(script "${script}" PARENT_SCOPE)
endfunction()

set(unlocked "")
if(LOCKED_FILTER)
    set(unlocked "-${LOCKED_FILTER}")
endif()
list_suites(free "*${unlocked}")
foreach(suite IN LISTS free_SUITES)
    add_suite("${suite}" "${suite}.*${unlocked}" "")
endforeach()

if(LOCKED_FILTER)
    list_suites(locked "${LOCKED_FILTER}")
    set(index 0)
    foreach(suite IN LISTS locked_SUITES)
        set(filter "")
        foreach(test IN LISTS locked_TESTS_${index})
            list(APPEND filter "${suite}.${test}")
        endforeach()
        list(JOIN filter ":" filter)
        set(name "${suite}")
        if(suite IN_LIST free_SUITES)
            set(name "${suite}.locked")
        endif()
        add_suite("${name}" "${filter}" "${LOCK}")
        math(EXPR index "${index} + 1")
    endforeach()
endif()

file(WRITE "${OUT}" "${script}")
