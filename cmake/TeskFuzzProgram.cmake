# For the fuzz projects, which are built on their own with clang: a
# libFuzzer program under AddressSanitizer and UndefinedBehaviorSanitizer,
# warnings as errors, its sources named from the top of the tree.
function(tesk_fuzz_program target)
  add_executable(${target} ${ARGN})
  target_include_directories(${target} PRIVATE ${TESK_SOURCE_DIR})
  target_compile_options(${target} PRIVATE
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -Wall -Wextra -Werror)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()
