#pragma once
// A temporary folder for benchmark assets and data, removed with it.
#include "tests/support/temp_dir.h"

class BenchFolder : public testing_support::TempDir {
public:
    BenchFolder() : TempDir("pawprints-bench-") {}
};
