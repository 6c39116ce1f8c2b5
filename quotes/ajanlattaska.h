#pragma once
// Job bags from a quote: a job bag from the current version ("Táska"), the
// job bags of a kit's chosen components, and the window of the job bags
// already made from the quote ("Táskák").

#include "framework/tervixformdevexunit.h"
#include "ui_ajanlattaskak.h"
#include "ui_komponensvalaszt.h"

#include <QString>

#include <functional>
#include <memory>

class TClientDataSet;
class TDataSet;
class TDataSource;
class TElemzoGrid;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

namespace AjanlatTaska {

// A job bag from a quote version (Verzio, -1: none) or from a kit
// component job (KomponensKod, -1: none): the job bag's routine. Takes the
// job-bag number Taskaszam when it is given, else asks it unless AutoSzam;
// true with the new job bag's internal number in UjSzam. Assigned by the
// job bag; the quotes subsystem puts its own simple one in while none is.
using TTaskaAjanlatbol = std::function<bool(int AjanlatSzam, int Verzio, int& UjSzam, bool AutoSzam, int KomponensKod,
                                            bool Megnyitas, const QString& Taskaszam)>;
extern TTaskaAjanlatbol TaskaAjanlatbolProc;
bool TaskaAjanlatbol(int AjanlatSzam, int Verzio, int& UjSzam, bool AutoSzam, int KomponensKod, bool Megnyitas,
                     const QString& Taskaszam = QString());

// The simple routine: the empty job bag for the quote's partner and
// category, its quote data, the version closed with a note, the version
// copied into it and the quote's status set to the ordered status, in one
// transaction.
bool EgyszeruTaskaAjanlatbol(int AjanlatSzam, int Verzio, int& UjSzam, bool AutoSzam, int KomponensKod,
                             bool Megnyitas, const QString& Taskaszam);

bool TaskaszamBekeres(QString& Taskaszam);



// "Táska" of the quote editor on the current version of Munka: true when a
// job bag was made; TaskaSzam is then its job-bag number, which the editor
// opens after it has closed with OK.
bool TaskaVerziobol(TDataSet* Ajanlat, TDataSet* Munka, QString& TaskaSzam);

// The job bags of a kit version's chosen components, in the main job bag
// or one each; true with the main job bag's number.
bool UjKitTaskak(TDataSet* Ajanlat, TDataSet* Munka, QString& TaskaSzam);

// "Az ajánlatból készült táskák": true on "Váltás" with the chosen job
// bag's number; "Verzió" moves Munka to that job bag's version.
bool AjanlatTaskakMegnyitas(int AjanlatSzam, TDataSet* Munka, QString& Taskaszam);

}  // namespace AjanlatTaska

class TAjanlatTaskakForm : public TTervixDevExForm, public Ui::TAjanlatTaskakForm {
    Q_OBJECT
public:
    explicit TAjanlatTaskakForm(QObject* AOwner = nullptr);
    ~TAjanlatTaskakForm() override;

    TTervixQuery* Taskak;
    TDataSource* dsTaskak;
    TcxGridDBTableView* tvTaskak;
    // The quote editor's versions.
    TDataSet* Munka = nullptr;

    // Opens the job bags of the quote; false when there is none.
    bool Megnyitas(int AjanlatSzam);
    void VerzioClick();
    void HibalapClick();
    QString KivalasztottTaskaszam() const;
};

namespace KomponensValaszt {

// The components of the kit version as the picker lists them: kell
// (chosen, true), cim, pld, meretx, merety, meretz, kod.
std::unique_ptr<TClientDataSet> KomponensLista(int MunkaKod);
// "Komponens választás" over the list; true on "OK", the list's kell values
// carry the choice.
bool KomponensValasztas(TClientDataSet* Lista);

}  // namespace KomponensValaszt

class TKomponensValasztForm : public TTervixDevExForm, public Ui::TKomponensValasztForm {
    Q_OBJECT
public:
    explicit TKomponensValasztForm(QObject* AOwner = nullptr);
    ~TKomponensValasztForm() override;

    TDataSource* dsLista;
    TcxGridDBTableView* tvLista;
    void SetLista(TDataSet* Lista);
};
