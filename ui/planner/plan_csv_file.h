#pragma once
// Writing the plan's schedule to a CSV file chosen by the user: the file appears
// complete or not at all.

#include <QString>

#include "engine/loan_plan.h"

namespace tarvello::ui {

// Writes the CSV to a temporary file beside fileName and puts it in place of fileName
// only once it is complete, so a failed write leaves an earlier file as it was and no
// partial file behind. Throws FileFailure "Cannot write <file>: <reason>".
void WritePlanCsvFile(const LoanPlan& plan, CsvDialect dialect, const QString& fileName);

} // namespace tarvello::ui
