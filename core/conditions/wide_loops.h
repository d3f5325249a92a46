#pragma once

// Marks a function whose loops run once per sample: on x86-64 with GCC it is
// built twice, for the baseline and for AVX2, and the program picks the one
// the processor runs. Both do the same operations in the same order (no
// fused multiply-add), so they give the same bytes.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && \
    !defined(__SANITIZE_ADDRESS__)
#define TIKORA_WIDE_LOOPS __attribute__((target_clones("avx2", "default")))
#else
#define TIKORA_WIDE_LOOPS
#endif
