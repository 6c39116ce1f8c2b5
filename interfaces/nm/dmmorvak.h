#pragma once
// Installation 114's hand-over to its business system: semicolon-separated
// text files (partner "P", user "G", job "T" and invoicing instruction "B")
// dropped into the main company's and the holding's folders, the job-bag
// editor's posting and print buttons, and the printer of the job-bag sheet.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class TDataSet;
class TTaskaForm;

namespace dmMorvak {

// The two drop folders: options "Feladas" and "FeladasHolding".
struct TMappak {
    QString Fo;
    QString Holding;
};
TMappak KonfiguraltMappak();

// The files' code page: option "FeladasKodlap", "windows-1250" when unset.
QString Kodlap();
// The text in the code page; raises for a code page the system lacks.
QByteArray Kodolas(const QString& Szoveg);

// Every "." replaced by ",".
QString Vesszo(const QString& s);
// The shortest general decimal text with "," and no grouping.
QString SimaSzam(double v);
// Two decimals with "," and no grouping (1234,50).
QString KgSzam(double v);
// One line: every field followed by ";", then CR LF. A ";" or a line break
// inside a field would split it: ";" becomes ",", a line break a space.
QString Sor(const QStringList& Mezok);

// Logs the two folders, with their writability when Irhato.
void FeladasiKonyvtarakNaplozasa(bool Irhato, const TMappak& Mappak);

// The partner file into the holding's folder when Holding, else the main one.
void PartnerFeladas(int Kod, bool Holding, const TMappak& Mappak);
// The user file into both folders; nothing for an unknown user.
void UserFeladas(int Kod, const TMappak& Mappak);
// The partner, user and job files of the job bag of internal number Szam.
void TaskaFeladas(int Szam, const TMappak& Mappak);
void TaskaFeladas(int Szam);

// The invoicing-instruction file of job bag Szam into Mappa (HoldingMappa
// when the job bag's company is not 0); returns the file's full name, empty
// when the job's tariff number is "4997" (then nothing is written and the
// callback is not run). Taska: the editor's record, whose edited values
// count and whose "feladva" is set when FeladvaBeallitas (the editor's save
// stores it); without it the stored row is read and the flag stored here.
// The earlier file stays until the new one is complete.
QString SzamlaFeladasUjTipus(int Szam, const QString& Mappa, bool FeladvaBeallitas, const QString& HoldingMappa,
                             const std::function<void(int Szam)>& Visszahivas, TDataSet* Taska = nullptr);
// Into the configured folders (created when missing), with the job export
// first and the posted flag set.
QString SzamlaFeladasKonyvtarakba(int Szam, TDataSet* Taska = nullptr);
// The test run: everything, the job export included, goes into the "Kft"
// and "Holding" sub-folders of Gyoker (the temporary folder's
// "Morvak_Feladas_Teszt" when empty); the posted flag stays.
QString SzamlaFeladasTeszt(int Szam, TDataSet* Taska = nullptr, const QString& Gyoker = QString());
QString TesztGyoker();
// The same file at a test installation outside the family: the machines
// named by their own codes (mgep.revokod), written into Mappa (created when
// missing) for both companies, without the job export; the flag stays.
QString TaskaExportTeszt(int Szam, TDataSet* Taska, const QString& Mappa);

// The index of the last printer whose name contains Minta (case-sensitive);
// -1 when none does.
int NyomtatoIndex(const QStringList& Nyomtatok, const QString& Minta);
// The job-bag sheet's printer: tervix4.ini, [Tervix] "TaskaNyomtato".
int TaskaNyomtatoIndex();
// The calculation editor's pallet-sheet printer: [Tervix] "RaklapNyomtato".
int RaklapNyomtatoIndex();

// The editor's buttons.
void FeladasBtnClick(TDataSet* Taska);
void SzamlafeladBtnClick(TDataSet* Taska);
void TaskaNyomtatas(TTaskaForm* Form, int Tag);
void MorvakTaskaFormBekotes(TTaskaForm* Form);

// Registers the editor extension and the invoice posting of the editor.
void Initialization();

}  // namespace dmMorvak
