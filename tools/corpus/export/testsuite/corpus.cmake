# corpus_program(NAME CASES N...): the corpus's program NAME (NAME.cpp in the
# current folder) built as the test-suite builds its own (llvm_test_executable:
# its compiler and flags, CFLAGS/CXXFLAGS, PGO, code size, compile times),
# with the corpus's flags after them, and one lit test per case N
# (caseN.test, the script the export wrote, with the case's data in data/).
function(corpus_program name)
  cmake_parse_arguments(ARG "" "" "CASES" ${ARGN})
  # Targets are global: corpus-NAME cannot meet a test-suite program's name.
  set(target corpus-${name})
  llvm_test_executable_no_test(${target} ${name}.cpp)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name})
  append_target_flags(COMPILE_FLAGS ${target} ${CORPUS_FLAGS})
  llvm_test_data(${target} data)
  if(TEST_SUITE_PROFILE_USE)
    corpus_merge_profiles(${target} "${ARG_CASES}")
  endif()
  foreach(n IN LISTS ARG_CASES)
    file(READ ${CMAKE_CURRENT_SOURCE_DIR}/case${n}.test TESTSCRIPT)
    llvm_add_test(${CMAKE_CURRENT_BINARY_DIR}/case${n}.test %S/${name})
  endforeach()
  if(TEST_SUITE_LLVM_SIZE)
    set(size 1)
  else()
    set(size 0)
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND sh ${CORPUS_EXPORT}/corpus-folders.sh ${name} ${size} ${ARG_CASES}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} VERBATIM)
endfunction()

# The profile of a TEST_SUITE_PROFILE_USE build, where llvm_test_executable
# reads it: the profiles of the program's cases (one per test, as the
# test-suite's profilegen module merged each) merged into one.
function(corpus_merge_profiles target cases)
  if("${TEST_SUITE_PROFILE_DIR}" STREQUAL "")
    set(dir ${CMAKE_CURRENT_BINARY_DIR})
  else()
    file(RELATIVE_PATH relative "${CMAKE_BINARY_DIR}" "${CMAKE_CURRENT_BINARY_DIR}")
    set(dir "${TEST_SUITE_PROFILE_DIR}/${relative}")
  endif()
  set(profiles "")
  foreach(n IN LISTS cases)
    if(EXISTS ${dir}/case${n}.profdata)
      list(APPEND profiles ${dir}/case${n}.profdata)
    endif()
  endforeach()
  if(NOT profiles)
    message(WARNING "corpus: no profile of ${target}'s cases in ${dir}: train with TEST_SUITE_PROFILE_GENERATE first")
    return()
  endif()
  set(profdata "${TEST_SUITE_LLVM_PROFDATA}")
  if(NOT profdata)
    find_program(CORPUS_LLVM_PROFDATA NAMES llvm-profdata)
    set(profdata "${CORPUS_LLVM_PROFDATA}")
  endif()
  execute_process(COMMAND ${profdata} merge -o ${dir}/${target}.profdata ${profiles} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(WARNING "corpus: ${profdata} merge failed for ${target}")
  endif()
endfunction()
