#pragma once
// The body of the material masters (roll paper, booklet paper, flexo and
// foam materials): one editable list with its bound editors, a group filter,
// a new row whose name is asked first, deletion (physical or logical) and
// copying. The masters are thin subclasses that name their own controls.

#include "framework/tervixformdevexunit.h"

#include <QList>
#include <QString>

class TButton;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

struct TAnyagTorzsOszlop {
    QString Mezo;
    QString Felirat;
};

// What differs between the masters.
struct TAnyagTorzsCsalad {
    QString Sql;
    QString Kulcs;
    QString Szekvencia;
    QString NevMezo;          // asked in the one-field dialog for a new row
    QString CsoportMezo;      // filtered and preset from the group filter; empty: none
    QString NevUtanFokusz;    // object name of the editor focused after a confirmed name
    QString TorlesKerdes;     // "%1" is the name; empty: the shared row question
    QString AktivMezo;        // logical deletion: cleared with the user and time below
    QString TorloMezo;
    QString TorlesIdoMezo;
    QList<TAnyagTorzsOszlop> Oszlopok;
};

class TAnyagTorzsAlap : public TTervixDevExForm {
    Q_OBJECT
public:
    TAnyagTorzsAlap(const TAnyagTorzsCsalad& Csalad, QObject* AOwner);
    ~TAnyagTorzsAlap() override;

    TTervixQuery* qTorzs;
    TDataSource* dsTorzs;
    TcxGrid* FRacs = nullptr;
    TcxGridDBTableView* TableView1 = nullptr;

    // Opens the list (the group filter stays).
    void Megnyitas();
    // Filters the list on the group; a code of 0 or less shows every row.
    void SetCsoportSzuro(int Kod);
    int CsoportSzuro() const { return FCsoport; }
    // Appends a row of the filtered group and asks its name; a cancelled or
    // empty name drops the row. True when the row stays.
    bool UjSor();
    // Deletes the current row after the question; true when deleted.
    bool Torles();
    // Duplicates the current row without its key and focuses the name.
    bool Masolas();

protected:
    // After setupUi: the grid's view and columns and the buttons' wiring.
    void Kapcsolas(TcxGrid* Grid, TButton* UjGomb, TButton* TorlesGomb, TButton* MasolGomb, TButton* BezarasGomb);
    // Defaults of a new row before its name is asked.
    virtual void UjSorAlapertekek() {}
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    void SzuroAlkalmazas();
    TAnyagTorzsCsalad FCsalad;
    int FCsoport = 0;
};
