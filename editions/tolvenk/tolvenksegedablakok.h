#pragma once

// The Tolvenk quote's small dialogs: the commissions of a job, the spine
// thickness of a book job, the price of another paper weight and the
// offered price entered again after a large deviation.

#include "framework/tervixformdevexunit.h"
#include "ui_tolvenkgerinc.h"
#include "ui_tolvenkjutalek.h"
#include "ui_tolvenkmassuly.h"
#include "ui_tolvenksetjoar.h"

#include <QString>

class TClientDataSet;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TTolvenkJutalekForm : public TTervixDevExForm, public Ui::TTolvenkJutalekForm {
    Q_OBJECT
public:
    explicit TTolvenkJutalekForm(QObject* AOwner = nullptr);
    ~TTolvenkJutalekForm() override;

    TDataSource* dsMunka;
    double SajatAr = 0;
    double MaxJutalek = 0;  // the partner's largest commission; 0: none

    // The twelve values from the job's entries; an error leaves the rest 0.
    void Szamitas();

protected:
    void DoShow() override;
};

class TGerincvastagsagForm : public TTervixDevExForm, public Ui::TGerincvastagsagForm {
    Q_OBJECT
public:
    explicit TGerincvastagsagForm(QObject* AOwner = nullptr);
    ~TGerincvastagsagForm() override;

    TTervixQuery* qTagok;
    TClientDataSet* mdTagok;
    TDataSource* dsTagok;
    TcxGridDBTableView* tvTagok;
    int MunkaKod = -1;

    // "Újratöltés": the job's parts as rows.
    void Ujratoltes();
    void UjSor();
    void Torles();
    void RagasztottKotes();
    // The sum of the rows' thickness.
    double Osszeg() const;
};

class TMasSulyForm : public TTervixDevExForm, public Ui::TMasSulyForm {
    Q_OBJECT
public:
    explicit TMasSulyForm(QObject* AOwner = nullptr);
    ~TMasSulyForm() override;

    TDataSet* ATag = nullptr;
    TDataSet* AMunka = nullptr;
    // The per-copy difference of the last START with copies.
    double Peldany = 0;

    // The part's paper into the read-only group.
    void Betoltes();
    // "START": the difference at the weight typed.
    void Start();
    // "Bemondani": the difference as a job text.
    void Bemondani();
};

class TSetJoarForm : public TTervixDevExForm, public Ui::TSetJoarForm {
    Q_OBJECT
public:
    explicit TSetJoarForm(QObject* AOwner = nullptr);
    ~TSetJoarForm() override;

protected:
    void DoShow() override;
};

namespace TolvenkSegedablakok {

// "Jutalékok" on the job in Munka (its entries edited there; the caller
// posts), for partner Partner and own price Sajat.
void JutalekSzamitas(TDataSet* Munka, int Partner, double Sajat);
// "Gerincvastagság számoló" on job MunkaKod.
void GerincvastagsagMegnyitas(int MunkaKod);
// "Más papírsúly" on the part and its job.
void MasPapirsulyAr(TDataSet* Tag, TDataSet* Munka);

}  // namespace TolvenkSegedablakok
