#pragma once
// Start-up registration of the job-bag sheets.

namespace JobSheetsInit {

// Registers the sheet variants and assigns the procedure variables through
// which the job bag reaches its sheets. Called once at start-up, after
// JobbagInit.
void Initialization();

}  // namespace JobSheetsInit
