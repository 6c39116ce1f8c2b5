#pragma once

// The stored sentences of a Tolvenk job: "Sablon-szöveg" appends a template
// sentence to a text field, "Sablonszöveg" keeps the job's texts and
// rebuilds its announcement text, "Bemondani" edits one job text.

#include "framework/tervixformdevexunit.h"
#include "ui_tolvenkbemondtorzs.h"
#include "ui_tolvenkbemondtorzs2.h"
#include "ui_tolvenkujbemond.h"

#include <QString>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TBemondTorzsForm : public TTervixDevExForm, public Ui::TBemondTorzsForm {
    Q_OBJECT
public:
    explicit TBemondTorzsForm(QObject* AOwner = nullptr);
    ~TBemondTorzsForm() override;

    TTervixQuery* Bemond;
    TDataSource *dsBemond, *dsCel;
    TcxGridDBTableView* tvBemond;
    int Csoport = 0;
    QString Mezo;

    // Opens the sentences of the group on the remembered one.
    void Megnyitas();
    void UjSor();
    void Torles();
    // The current sentence appended to the caller's field.
    void Beillesztes();
    // Posts, remembers the current sentence and closes the list.
    void Bezaras();
};

class TBemondTorzs2Form : public TTervixDevExForm, public Ui::TBemondTorzs2Form {
    Q_OBJECT
public:
    explicit TBemondTorzs2Form(QObject* AOwner = nullptr);
    ~TBemondTorzs2Form() override;

    TTervixQuery *Bmondfo, *Bemond, *Bemunka;
    TDataSource *dsBemond, *dsBemunka, *dsMunka;
    TcxGridDBTableView *tvBemond, *tvBemunka;
    bool Valtozott = false;

    // Opens the texts of the job in dsMunka and the templates.
    void Megnyitas();
    // Reopens the templates of group 1 by the filter.
    void Szures();
    void CsoportokFeltoltese();
    void SablonUj();
    void SablonTorles();
    // "Felvesz": the current template as a new job text.
    void Felvesz();
    void UjSor();
    void Torles();
    void Vegere();
    // Remembers the template, closes the lists and rebuilds the job's text
    // when it changed or the job is open.
    void Bezaras();
};

class TUjBemondForm : public TTervixDevExForm, public Ui::TUjBemondForm {
    Q_OBJECT
public:
    explicit TUjBemondForm(QObject* AOwner = nullptr);
    ~TUjBemondForm() override;
    TDataSource* Source;

protected:
    void DoShow() override;
};

namespace TolvenkBemond {

// The units of a job text.
QStringList Egysegek();

// "Sablon-szöveg" on field Mezo of Forras's current row, group Csoport.
void SablonSzovegValasztas(TDataSource* Forras, const QString& Mezo, int Csoport);
// "Sablonszöveg" on the job in Munka.
void MunkaSzovegek(TDataSet* Munka);
// "Bemondani" on the current row of Szovegek; true on OK (the caller posts
// or cancels).
bool BemondasSzerkesztes(TDataSet* Szovegek);
// memo1 rebuilt from the job's texts; an announced job may be announced
// again on "Igen". The job is left in edit state.
void MunkaSzovegFrissites(TDataSet* Munka);

}  // namespace TolvenkBemond
