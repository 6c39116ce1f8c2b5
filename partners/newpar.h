#pragma once
// The new-partner dialog "Új partner": a partner row with the company
// look-up while typing, the duplicate and completeness checks on OK, and
// after saving the company-registry data, the new-partner event, the big
// customer alert and the offer to link the partner to the print-shop network.

#include "framework/tervixformdevexunit.h"
#include "ui_newpar.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QTimer;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxDBTextEdit;
namespace Partner {
struct TUjPartnerRekord;
}

namespace Newpar {

// One company of the company-information service's name list.
struct TCegAjanlat {
    QString RovidNev, TeljesNev, Adoszam, Irsz, Varos, Utca, Statusz;
    QString TeljesNevAdoszammal() const { return TeljesNev + QStringLiteral(" | ") + Adoszam; }
};

// The detailed record of one company: Mezok holds the summary fields by the
// partbisnode column they are stored in (Rovidnev, CegStatusz, ...).
struct TCegReszletek {
    QVariantMap Mezok;
    struct TLetszam {
        int Letszam = 0, Ev = 0;
    };
    struct TPenzugy {
        double Osszeg = 0;
        int SajatKod = 0;
        QString Megnevezes, Kezdete, Vege;
    };
    QList<TLetszam> Letszamok;
    QList<TPenzugy> Penzugyek;
    QString Specialitasok;
};

// The raw answer of a tax-number query ("Bisnode lekérés").
struct TCegValasz {
    int ResultFound = 0;
    QString RovidNev, Orszag, Varos, Irsz, Cim;
};

// The company-information client, assigned by its unit. Unassigned: the
// name list is empty and nothing is found. Failures raise their exception.
extern std::function<QList<TCegAjanlat>(const QString& Nev)> NevListaLekeresProc;
extern std::function<bool(int Fiok, int KeresKod, const QString& Adoszam, TCegReszletek& Adatok)> CegLekeresProc;
extern std::function<bool(int Fiok, int KeresKod, const QString& Adoszam, TCegValasz& Valasz)> CegNyersLekeresProc;

// Eleven digits as "12345678-9-12"; any other text as it is, trimmed.
QString AdoszamTagolas(const QString& Adoszam);

// The offers of the name typed: what was fetched and what is offered.
class TAjanlatok {
public:
    QList<TCegAjanlat> Mind, Ajanlat;
    QString ElozoNev;
    // Fetches for a name of 3 characters or more that differs from the last
    // one (case-blind); true when it fetched.
    bool Lekeres(const QString& Nev, bool CsakMukodo);
    void Urites();
    // "Találatok száma - Szűrt: n / Összes: m" with " (maximum)" at 100.
    QString Info() const;
};

// A live partner (x_aktiv false) with this tax number, and its name.
// Domestic numbers (type 0 or none) with digits are compared by their digits.
bool MeglevoPartnerAdoszammal(const QString& Adoszam, int OrszagTipus, QString& Nev);

// The checks of OK on the new row; false keeps the dialog open.
bool OkEllenorzes(TDataSet* Partner, bool AjanlasBekapcsolva, const QString& KomboSzoveg);

// Stores the detailed company data of the tax number's digits in
// partbisnode; false (with the message) when not found. Digits "0" or none
// are not sent to the service.
bool BisnodeCegadatokMentese(int PartnerKod, const QString& Adoszam, bool VanMar = false);
bool BisnodeExtraAdatokMentese(int PartnerKod, const QString& Adoszam, int& Letszam, double& Arbevetel);
// The big-customer alert of a new partner over the installation's thresholds.
void NagyUgyfelRiasztas(const QString& Nev, int Letszam, double Arbevetel);

// The dialog; true when a partner was saved (Kod and Nev set).
bool UjPartnerRogzites(int& Kod, QString& Nev, const QString& Irsz = QString(), const QString& Varos = QString(),
                       const QString& Utca = QString(), const QString& Adoszam = QString(),
                       const QString& Telefon = QString(), const QString& Fax = QString(), bool Bisnode = true);
// The register's "Új partner": the template's values, or none and the look-up on.
bool RegiszterbolRogzites(const Partner::TUjPartnerRekord* Rekord, int& Kod, QString& Nev);
// The steps after a saved partner (event, company data, alert, network link).
void MentesUtan(int Kod, const QString& Nev, const QString& Adoszam, bool Lekeres);

}  // namespace Newpar

class TNewPartnerForm : public TTervixDevExForm, public Ui::TNewPartnerForm {
    Q_OBJECT
public:
    explicit TNewPartnerForm(QObject* AOwner = nullptr);
    ~TNewPartnerForm() override;

    TTervixQuery* Partner;
    TDataSource* dsPartner;
    QTimer* t_gepel;
    bool def_aBisNode_Aktiv = true;
    bool FNeFrissitseANevAlapjan = false;
    Newpar::TAjanlatok Ajanlatok;

    bool LekeresAktiv() const;
    void AjanlasValtozas();
    void NevGepeles(const QString& Szoveg);
    void GepelTimer();
    // A choice of the offer list (index into Ajanlatok.Ajanlat).
    void AjanlatValasztas(int Index);
    void OrszagTipusValtozas(int Index);
    void ZipExit();
    void AdoszamSzin();
    void BisnodeLekeresClick();
    void BitBtn1Click();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    void Init();
};
