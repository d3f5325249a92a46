#pragma once

// Marks a function whose loops run once per sample: on x86-64 with GCC it is
// built twice, for the baseline and for AVX2, and the program picks the one
// the processor runs. Both do the same operations in the same order (no
// fused multiply-add), so they give the same bytes.
//
// TIKORA_WIDE_TARGET builds one function for AVX2 alone, for a pair of
// functions whose caller picks one itself; TIKORA_WIDE_RUNS() tells whether
// the processor runs it.
// Sanitizer builds take the baseline alone: the processor is picked before
// the sanitizer's runtime has started.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && \
    !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define TIKORA_WIDE_LOOPS __attribute__((target_clones("avx2", "default")))
#define TIKORA_WIDE_TARGET __attribute__((target("avx2")))
#define TIKORA_WIDE_RUNS() __builtin_cpu_supports("avx2")
#else
#define TIKORA_WIDE_LOOPS
#define TIKORA_WIDE_TARGET
#define TIKORA_WIDE_RUNS() false
#endif
