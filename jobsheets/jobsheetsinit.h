#pragma once
// Start-up registration of the job-bag sheets.

#include <QString>

namespace JobSheetsInit {

// Registers the sheet variants and assigns the procedure variables through
// which the job bag reaches its sheets. Called once at start-up, after
// JobbagInit.
void Initialization();

// The sheet of the job bag rendered for the print archive (PDF when the
// archive table is there, else the older page archive).
bool TaskaKepArchivalas(int Szam, const QString& Taskaszam, QString& HibaSzoveg);
// The sheet printed to a target the user picks in the print dialog.
void EgyediTaskaNyomtatas(const QString& Taskaszam);

}  // namespace JobSheetsInit
