#pragma once
// The partner register: the searchable list of partners beside the pages of
// the current partner, created once per run and shown modally, as the
// master-data editor and as the picker of a partner or a partner and one of
// its contacts.

#include "framework/tervixformdevexunit.h"
#include "partners/partnerlista.h"
#include "partners/partnerszabalyok.h"
#include "ui_partner.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QTabWidget;
class QToolButton;
class TButton;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TcxStyle;

namespace Partner {

// Defaults of a partner created from within the picker.
struct TUjPartnerRekord {
    QString Adoszam, Nev, OrszagKod, Irsz, Varos, UtcaHsz, Bankszamlaszam, Telefon, Fax;
    bool KellBisNode = false;
};

}  // namespace Partner

class TPartnerForm : public TTervixDevExForm, public Ui::TPartnerForm {
    Q_OBJECT
public:
    explicit TPartnerForm(QObject* AOwner = nullptr,
                          const TPartnerAblakFeltetelek& Feltetelek = PartnerSzabalyok::Aktualis());
    ~TPartnerForm() override;

    TTervixQuery* PartnerLista;
    TTervixQuery* Nev;
    // The satellites of the current partner, each open only while its page is
    // shown.
    TTervixQuery *Ugyintezok, *esemenyek, *Parktg, *parttip, *partjog, *TDNyilatkozat, *parFlxGep;
    TDataSource* dsPartner;
    TDataSource* dsNev;

    TcxGridDBTableView* tvPartner;
    TcxGridDBColumn *colCompany, *colX_Aktiv, *colEngedely, *colCode;
    TcxGrid* gvNev;
    TPartnerKereso* SearchTimer;

    // The state of each named item, as the rule gave it at building.
    const QMap<QString, TPartnerElem>& Elemek() const { return FElemek; }

    // Picker state (set by the opening routines).
    int PartnerKod = 0;
    int NevKod = 0;
    bool KontaktMod = false;
    bool KontaktKell = false;
    Partner::TUjPartnerRekord UjPartner;
    // Once a partner was created, deleted or restored in this run.
    bool PartnerListaValtozott = false;

    void PartnerValasztas(int Kod);
    void ElozoPartnerLista(QStringList& Lista) const;
    void AllitsdbeAzElozoPartnert();
    void PartnerKodraAllas(int Kod);
    static QString GetCityName(const QString& Irsz);

    // The steps of an open, after the caller set the state.
    void Megnyitas();
    void SearchChange();
    void SearchTimerTimer();
    void cbPartnerClick();
    void BitBtn1Click();
    void gvPartnerDblClick();
    void btnTorlesClick();
    void cxButton4Click();
    void BitBtn12Click();
    void btnUjPartnerClick();
    void BitBtn17Click();
    void BitBtn18Click();
    void BitBtn10Click();
    // "NAV": the tax number and the group tax number asked at the tax authority.
    void NAVClick();
    void RecordChange();
    // Another page shown: pending satellite edits posted, the hidden pages'
    // satellites closed, the visible ones opened.
    void PageChange();
    bool CloseQuery() override;

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void Init();
    void SzabalyokAlkalmazasa();
    bool Listazas(const QString& Keresett, int Kod);
    int AktualisKod() const;
    TPartnerAblakFeltetelek FFeltetelek;
    QMap<QString, TPartnerElem> FElemek;
    TElozoPartnerek FElozoPartnerek;
    // Each satellite query takes the partner's code as :partner.
    struct TSzatellit {
        TTervixQuery* Query;
        QWidget* Lap;
    };
    QList<TSzatellit> FSzatellitek;
    TTervixQuery* Szatellit(const char* Nev, const QString& SQL, QWidget* Lap, bool Szerkesztheto);
    bool LapLathato(QWidget* Lap) const;
    int FEmlNevKod = 0, FEmlNevPartner = 0;
    int FNevLapElozo = -1;
    // Bold copies of the row styles, made once each, by name.
    QMap<QString, TcxStyle*> FHelyiStilusok;
    TcxStyle* SorStilus(int Engedely, bool Kijelolt);
};

namespace Partner {

// The one register window of this run; made at the first call.
TPartnerForm* PartnerForm();
// Frees it (the end of the run; tests).
void PartnerFormFelszabaditas();

bool PartnerValasztoMegnyitas(int& Kod, QWidget* Owner);
bool PartnerValasztoMegnyitasRekorddal(int& Kod, const TUjPartnerRekord& Rekord, QWidget* Owner);
bool PartnerKapcsolattartoValasztas(int& Kod, int& NevKod, bool KontaktKell);
void PartnerTorzsMegnyitas(int Kod);

// Services of units not built with the register, assigned by theirs;
// unassigned, the buttons do nothing.
// The new-partner dialog: the template (null: none), the new code and name
// on true.
extern std::function<bool(const TUjPartnerRekord* Rekord, int& UjKod, QString& UjNev)> UjPartnerRogzitesProc;
// The pages of the register built by other units: called once when the
// window is built, with the window and the page to fill.
extern std::function<void(TPartnerForm* Form, QWidget* Lap, const QString& LapNev)> LapEpitesProc;
// The controls of the satellite pages and the bottom bar, built once after
// the pages.
extern std::function<void(TPartnerForm* Form)> LapElemekEpitesProc;
// The contact search: true on OK with a result, its partner and contact.
extern std::function<bool(int& PartnerKod, int& NevKod)> NevKeresesProc;
// The partner query window: the chosen code, 0 or less for none.
int PartnerLekerdezesProc();
// The partner's address list (no target data set).
void PartnerCimekMegnyitasProc(int PartnerKod);
// A new CRM entry for the partner and contact (-1: none); the partner's CRM list.
void UjCRMBejegyzesProc(int PartnerKod, int NevKod);
void PartnerCRMListaMegnyitasProc(int PartnerKod);
// Envelope printing with name, city, street and postcode.
extern std::function<void(const QString& Nev, const QString& Varos, const QString& Utca, const QString& Irsz)>
    BoritekNyomtatasProc;

}  // namespace Partner
