#pragma once
// One CRM entry ("Esemény"): creating it from given data and editing it in
// the entry dialog, with its attached files, its follow-up task and the
// message to a new responsible user.

#include "framework/tervixformdevexunit.h"
#include "ui_ujcrm.h"

#include <QString>
#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class TDataSource;
class TFajlokForm;
class TTervixQuery;
class TcxDBNevComboBox;
class TcxDBSzotarComboBox;

namespace UjCRM {

// The importance colours ($00BBGGRR) and their names.
constexpr int fontosNormal = 12320699, fontosKiemelt = 8454143, fontosSurgos = 8421631;
struct TFontossag {
    int Szin;
    const char* Nev;
};
inline constexpr TFontossag Fontossagok[] = {
    {fontosNormal, "Normál"}, {fontosKiemelt, "Kiemelt"}, {fontosSurgos, "Sürgős"}};
// Task types ("CRMFeladat"): 0 "Nincs" … 4 "Reklamáció".
QStringList FeladatTipusNevek();
// The record type code of a link type ("AJ", "TSK", "KSZ", "BSZ", "ISO",
// "PRJ"; empty for 0 and unknown types).
QString AdatTipusKod(int AdatTipus);
// The text told to a new responsible user.
QString FelelosUzenetSzoveg(const QString& Ceg, const QString& Cim, const QString& Memo);

// Creates an entry, lets the user complete it; kept on OK (true), removed
// with its attachment rows and the files copied for it on cancel (false).
bool UjCRMBejegyzes(int Partner, int Nev, int AdatTipus, const QString& Adat, const QString& Cim,
                    const QString& Memo, int Elozmeny, const QString& FajlNev, const QString& ForrasFajlNev,
                    int FeladatTipus);
// Edits an existing entry; true when saved.
bool CRMBejegyzesModositas(int Kod);

// The files of an entry's attachment rows that lie in its own attachment
// folder are removed, then the rows and the entry (one transaction).
void BejegyzesEltavolitasa(int Kod);

}  // namespace UjCRM

class TUjCRMForm : public TTervixDevExForm, public Ui::TUjCRMForm {
    Q_OBJECT
public:
    explicit TUjCRMForm(QObject* AOwner = nullptr);
    ~TUjCRMForm() override;

    TTervixQuery* qCRM;
    TDataSource* dsCRM;
    TFajlokForm* Fajlok = nullptr;   // the attachment pane

    // Opens the entry of the key (-1: none, for an append).
    void Megnyitas(int Kod);
    // The controls that are not data-aware from the row, and back.
    void MezokBetoltese();
    void MezokMentese();
    // OK: the controls into the row, pending attachment and entry edits saved.
    void Mentes();
    // Points the attachment pane at the entry.
    void FajlokBeallitasa(int Kod);
    // "+nap", "+hét".
    void HataridoNoveles(int Nap);
    // "K" and "B": the partner's account manager and internal user.
    void FelelosPartnertol(bool Belsos);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FelelosGombok();
    int FUgyintezo = 0, FBelsos = 0;
};
