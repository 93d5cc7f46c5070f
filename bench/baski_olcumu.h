#pragma once
// The printed reports in the benchmark: the preview's first page, PDF files
// of large reports (whole time, longest stall, the memory they take) and the
// longest stall of a large HTML export.
#include "olcum.h"

#include <vector>

// Appends its lines to `sonuc`; `tekrar` timed runs where a line is quick
// enough to repeat. The program's database is open; its windows are closed
// again at the end.
void baski_olcumu(std::vector<olcum_satiri>& sonuc, int tekrar);
