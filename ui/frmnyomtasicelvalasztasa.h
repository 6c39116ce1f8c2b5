#pragma once
// Print targets: per workstation, the printer, tray and duplex mode a kind
// of printout uses, kept in the local settings under
// "Egyedi.Nyomtato.Talca." + the target's key; the print-target choice
// dialog; and the setter that points a report at a target for one print.

#include "framework/tervixformdevexunit.h"
#include "ui/egyeditalcainfo.h"
#include "ui_frmnyomtasicelvalasztasa.h"

#include <QPointer>
#include <QString>

class TQuickRep;

class Tfrm_NyomtasiCelValasztas : public TTervixDevExForm, public Ui::Tfrm_NyomtasiCelValasztas {
    Q_OBJECT
public:
    explicit Tfrm_NyomtasiCelValasztas(QObject* AOwner = nullptr);
    ~Tfrm_NyomtasiCelValasztas() override;

    // Fills the window: the default group's text, the copies (shown or
    // not), the target's key (empty: no custom group) and display name, and
    // whether "Megtekintés" is offered.
    void Beallit(const QString& aAlapSzoveg, bool aPeldanyMutatas, int aPeldany, const QString& aKulcs,
                 const QString& aNev, bool aElonezetKinalas);
    // The stored target into the information line.
    void EgyediInfoFrissites();

    void AlapMehetClick();
    void EgyediMehetClick();
    void BeallitasClick();
    void MegtekintesClick();

    int Peldany() const;
    bool Egyedi() const { return FEgyedi; }
    bool CsakElonezet() const { return FCsakElonezet; }
    const TTervixEgyediTalcaInfoRec& Cel() const { return FCel; }

private:
    void PeldanyEllenorzes() const;
    QString FKulcs;
    TTervixEgyediTalcaInfoRec FCel;
    bool FEgyedi = false, FCsakElonezet = false;
};

namespace frmNyomtasiCelValasztasa {

// "Egyedi.Nyomtato.Talca." followed by the key, unchanged.
QString EgyediTalcaSzekcioNev(const QString& aKulcs);
// The stored target of the key. Clears the record to (no printer, tray -1,
// duplex 0) and returns false when the key has no section. A tray code
// written by the Windows program (a code above 0 with no tray keyword)
// names no tray here: it reads as -1 and the log says so.
bool NyomtatoBeallitasBetoltese(const QString& aKulcs, TTervixEgyediTalcaInfoRec& vCel);
// Writes the printer, the tray (a negative code as -1, with its keyword)
// and the duplex mode under the key.
void EgyediTalcaInfoMentes(const QString& aKulcs, const TTervixEgyediTalcaInfoRec& aCel);
// Erases the key's section; whether it existed.
bool EgyediTalcaInfoTorles(const QString& aKulcs);
// The printer, with " (tálca kód: " code ")" for a code of 0 or more.
QString EgyediTalcaInfoSzoveg(const TTervixEgyediTalcaInfoRec& aCel);
// The key of a package label type: "Keszlet.Cikk_Csomag.Cimke", with "."
// and the type for types above 0.
QString CsomagCimkeNyomtatasiCel(int aTipus);

// The choice dialog, modal. True on one of the "Mehet" buttons or
// "Megtekintés" with the copies, which group was chosen (never the custom
// one without a key), the stored target and preview only.
bool NyomtatasiCelValasztas(const QString& aAlapSzoveg, bool aPeldanyMutatas, int& vPeldany, bool& vEgyedi,
                            const QString& aKulcs, const QString& aNev, TTervixEgyediTalcaInfoRec& vCel,
                            bool aElonezetKinalas, bool& vCsakElonezet);

}  // namespace frmNyomtasiCelValasztasa

// Points a report at a print target and, when freed, puts the report's own
// printer and tray back. Create it, call Beallit, print, free it while the
// report still exists.
class TEgyediTalcasNyomtatoBeallito : public QObject {
    Q_OBJECT
public:
    explicit TEgyediTalcasNyomtatoBeallito(QObject* AOwner = nullptr);
    ~TEgyediTalcasNyomtatoBeallito() override;

    // The stored target of the key; one never set sends the report to the
    // default printer and tray.
    void Beallit(TQuickRep* aReport, const QString& Egyedi_Nev);
    // Remembers the report's printer and tray and applies the record; a nil
    // report changes nothing.
    void Beallit_Kozvetlenul(TQuickRep* aReport, const TTervixEgyediTalcaInfoRec& UjBeallitas);

    // A record onto a report: its tray (custom bin on for a code of 0 or
    // more) and its printer by name (-1, the default, when not installed).
    // The duplex mode is left to the caller.
    static void Alkalmaz(TQuickRep* aReport, const TTervixEgyediTalcaInfoRec& aCel);

private:
    QPointer<TQuickRep> FReport;
    TTervixEgyediTalcaInfoRec FOrigSettings;
};
