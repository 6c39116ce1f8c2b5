#pragma once
// The package commands of the package picker that need no window of their
// own: blocking, comments, the split flag, the CSK code, and the transfer
// of packages from another article onto the current one (the out voucher
// of the source article, the article change of the packages and the in
// voucher of the current article, all in one transaction).

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class TCikkCsomagValasztoLogika;
class TPgTransaction;
class TTervixBizonylatGenerator;

namespace CikkCsomagParancsok {

// Builds and saves a transfer voucher with the generator, inside the
// caller's transaction; the after-save steps are the caller's
// (Bizonylat_Elkeszulte_Utani_Muveletek once the transaction committed).
// aBontasok: the split flags per package (filled for an out voucher).
void Attarolasi_Bizonylat(TPgTransaction& aTranzakcio, TTervixBizonylatGenerator& aGenerator, int aMozgasKod,
                          int aTaska_Kod, int aCikk_Kod, bool aCsomagArazas, double aErtek, const QString& aMegjegyzes,
                          QList<bool>& aBontasok, const QList<double>& aMennyisegek, const QStringList& aKodok,
                          int aPartner_Kod);

// Moves the chosen packages of aForras onto aCel: out voucher, article
// change, in voucher in one transaction; after-save steps after the
// commit. Raises the step's message when a step fails (nothing written).
void Attarolas_Vegrehajtasa(bool aKonszignacio, int aForras_Cikk, int aCel_Cikk, const QStringList& aKodok,
                            const QList<double>& aMennyisegek);

// The picker's "Konszignációs áttárolás" and "Csomag áttárolás más cikkre"
// (source choice, nested picker, questions, the transfer); true when
// something was moved.
bool Csomag_Attarolas(TCikkCsomagValasztoLogika& aLogika, bool aKonszignacio);

// Commands on one package; true when the package changed.
bool Blokkolas(int aCsomag_Kod);
bool Megjegyzes_Modositasa(int aCsomag_Kod);
bool Bontas_Jelzo(int aCsomag_Kod);
// The CSK code of the packages (the marked ones, else the focused one).
bool CSK_Kod_Modositas(const QString& aCikk_CSK_Kod, const QList<int>& aKodok, const QStringList& aCSK_Kodok,
                       const QString& aUj_CSK_Kod);

// External identifier (right 2023), scrap binding, reservation recount.
bool Kulso_Azo(int aCsomag_Kod);
bool Selejt_Megkotes(int aCsomag_Kod);
bool Foglalas_Ujraszamitasa(int aCsomag_Kod);
// Putaway of the marked packages to the high-bay warehouse; true when the
// list should be reloaded.
bool Betarolas(const QList<int>& aKodok, QObject* aOwner);
// Retrieval of the marked packages; aSikeres gets the codes put on a list
// now (their marks are cleared). True when the list should be reloaded.
bool Kitarolas(const QList<int>& aKodok, QList<int>& aSikeres);
// Archiving of the external ids of used-up packages (right 2023).
bool Kulso_Azo_Archivalas(const QList<int>& aKodok);
// Scrapping a whole reel: the scrap voucher of its quantity and the
// package scrapped in one transaction.
bool Tekercs_Teljes_Selejtezes(int aCsomag_Kod);
// The label print of the packages.
void Cimkek(const QList<int>& aKodok);

}  // namespace CikkCsomagParancsok
