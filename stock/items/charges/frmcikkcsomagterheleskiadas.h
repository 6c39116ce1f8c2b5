#pragma once
// The issue window of charge items ("Terhelés kiadás"): the active charge
// items of one charge, one job bag, one package or all of them, issued one
// by one or all at once through the package issue engine.

#include "framework/tervixformdevexunit.h"
#include "ui_frmcikkcsomagterheleskiadas.h"

#include <QString>

#include <memory>

class QLabel;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxTextEdit;

class Tfrm_CikkCsomagTerhelesKiadas : public TTervixDevExForm, public Ui::Tfrm_CikkCsomagTerhelesKiadas {
    Q_OBJECT
public:
    // Modes: one charge, one job bag, one package, every active item.
    static constexpr int ModTerheles = 10, ModTaska = 20, ModCsomag = 30, ModMind = 100;

    explicit Tfrm_CikkCsomagTerhelesKiadas(QObject* AOwner = nullptr);
    ~Tfrm_CikkCsomagTerhelesKiadas() override;

    void Elokeszit(int aElem_Kod);
    // Refreshes the list; false (with a message, nothing queried) when a
    // typed filter cannot be a job-bag number or a package id.
    bool Kiadas_Lista_Frissites();
    void Tetel_Kiadas(bool aEgyet);
    void FormActivate();

    int FMod = ModTerheles;
    int FTerhel_Kod = 0;
    bool FKiadas_Azonnal = false;
    bool FValtozott = false;

    TTervixQuery* qLista;
    TTervixQuery* qMgep;
    TDataSource *dsLista, *dsMgep;
    TcxGridDBTableView* tvLista;
};

namespace CikkCsomagTerhelesKiadas {

// Opens the window on a charge (10), a job bag by its internal number (20),
// a package (30) or every active item (100); true when something was issued.
bool CikkCsomagTerhelesKiadas_Megnyitas(int aMod, int aElem_Kod, bool aKiadas_Azonnal, const QString& aMegjegyzes);

}  // namespace CikkCsomagTerhelesKiadas
