#pragma once
// The users' event rules: the rule list of a scope (general, a partner or a
// job bag), the event-type chooser, the rule editor with its recipients and
// the e-mail and SMS dialogs.

#include "framework/tervixformdevexunit.h"
#include "ui_esemenyek.h"
#include "ui_esemenyekemailcim.h"
#include "ui_esemenyeksms.h"
#include "ui_esemenymodos.h"
#include "ui_ujesemeny.h"

#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class TDataSet;
class TTervixQuery;
class TcxGridDBTableView;
class TDataSource;

class TEsemenyekForm : public TTervixDevExForm, public Ui::TEsemenyekForm {
    Q_OBJECT
public:
    explicit TEsemenyekForm(QObject* AOwner = nullptr);
    ~TEsemenyekForm() override;

    int PartnerKod = 0;
    int TaskaKod = 0;
    TTervixQuery* qEsemenyek;
    TTervixQuery* qCimzettek;
    TDataSource* dsEsemenyek;
    TcxGridDBTableView* tvEsemenyek;   // grouped by category

    void Frissites();
    void CimzettekFrissitese();
    void UjModositClick(bool Uj);
    void TorlesClick();
    // The focused rule's kod, 0 when none.
    int AktEsemeny() const;
    void SetAktEsemeny(int Kod);

protected:
    void showEvent(QShowEvent* e) override;
    void DoClose(TCloseAction& Action) override;
};

class TUjEsemenyForm : public TTervixDevExForm, public Ui::TUjEsemenyForm {
    Q_OBJECT
public:
    explicit TUjEsemenyForm(QObject* AOwner = nullptr);
    // The chosen type, 0 when the focus is on a category.
    int Valasztott() const;
    void Valaszt(int Kod);
};

class TEsemenyModosForm : public TTervixDevExForm, public Ui::TEsemenyModosForm {
    Q_OBJECT
public:
    explicit TEsemenyModosForm(QObject* AOwner = nullptr);
    ~TEsemenyModosForm() override;

    TTervixQuery* qEsemeny;
    TTervixQuery* qCimzett;
    TTervixQuery* qCsoportok;
    TTervixQuery* qFelhasznalok;
    // Condition values (kod, nev) of the rule's type.
    QList<QPair<int, QString>> FeltetelErtekek;

    void Betoltes();
    // Adds a recipient of the type; false when nothing was added.
    bool CimzettFelvetel(int Tipus, int Cimzettkod);
    void CimzettTorles();
    void CimzettekFrissitese();
    // Writes the widgets back into the rule and rebuilds its condition text
    // (when the editor closes).
    void FeltetelSzovegEpites();
};

class TEsemenyekEmailCimForm : public TTervixDevExForm, public Ui::TEsemenyekEmailCimForm {
    Q_OBJECT
public:
    explicit TEsemenyekEmailCimForm(QObject* AOwner = nullptr);
};

class TEsemenyekSMSForm : public TTervixDevExForm, public Ui::TEsemenyekSMSForm {
    Q_OBJECT
public:
    explicit TEsemenyekSMSForm(QObject* AOwner = nullptr);
};

namespace Esemenyek {

void EsemenyekMegjelenitese(int PartnerKod, int TaskaKod);
// Creates a rule of the type for the scope and opens its editor; the rule's
// kod (the rule is gone again when it got no recipient).
int EsemenyLetrehozas(int Tipus, int PartnerKod, int TaskaKod);
void EsemenyModositas(int Kod);
bool EsemenyEmailCimBekeres(TDataSet* Esemeny, TDataSet* Cimzett);
bool EsemenySMSBekeres(TDataSet* Cimzett);
QString EsemenyCimzettNev(TDataSet* Cimzett);
// The condition values (kod, nev) of a condition table or SQL of the
// event-type list; raises when they cannot be read. Only the tables the
// event types name are read.
QList<QPair<int, QString>> FeltetelErtekek(const QString& Tabla, const QString& SQL);

}  // namespace Esemenyek
