#pragma once
// The print files customers uploaded to the portal ("Fájlok"): listed by
// customer or by job bag, looked at, saved, their preflight report read,
// attached to the job bag, their comments exchanged with the customer, and
// the job bag's upload link; a second page lists the latest comments on
// all uploaded files.

#include "framework/tervixformdevexunit.h"
#include "ui_qwfajlok.h"

#include <QString>

class QWidget;
class TDataSet;
class TDataSource;
class TElemzoGrid;
class TTervixQuery;
class TcxGridDBTableView;
class TcxStyle;

class TQWFajlokForm : public TTervixDevExForm, public Ui::TQWFajlokForm {
    Q_OBJECT
public:
    explicit TQWFajlokForm(QObject* AOwner = nullptr);
    ~TQWFajlokForm() override;

    TTervixQuery* SQL = nullptr;
    TTervixQuery* Kommentek = nullptr;
    TTervixQuery* SP_uzenetek = nullptr;
    TTervixQuery* SPKommentek = nullptr;
    TTervixQuery* Partnerek = nullptr;
    TDataSource *dsSQL = nullptr, *dsKommentek = nullptr, *dsSP_uzenetek = nullptr, *dsSPKommentek = nullptr,
                *dsPartnerek = nullptr;
    TcxGridDBTableView *tvFajlok = nullptr, *tvKommentek = nullptr, *tvUzenetek = nullptr, *tvSPKommentek = nullptr;

    void SetTaska(int ATaska);
    void SetSQL();
    void SQLAfterScroll();
    void btnMegnezClick();
    void btnEllenorzesClick();
    void btnMentesClick();
    void btnCsatolasClick();
    void btnUjUzenetClick();
    void btnFajloklistaClick();
    void btnFeltoltesLinkClick();
    void btnFrissitesClick();
    void btnPartnerValasztoClick();
    int TaskaGombSzam() const;
    // The messages page.
    void UzenetekMegnyitas();
    void SP_uzenetekAfterScroll();
    void btnUzUjUzenetClick();
    void btnUzFajlokClick();
    void btnUzFrissitesClick();
    int FeltoltesLinkTaska = 0;

protected:
    void DoShow() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void KommentekBetoltes();
    void ReszletNyitas(TTervixQuery* Q, const QString& Kulcs);

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_SQL_CalcFields(TDataSet* d);
    void on_cbPartner_EditValueChanged(QObject*);
    void on_pageFo_currentChanged(int i);
    void on_cbSzures_currentIndexChanged();
    int on_btnUzTaska_GetTaskaszam();

    // The constructor's steps.
    void Adatkeszletek();
    void Racsok();
};

namespace QWFajlok {

// The window for one job bag ("A táskához nincs feltöltve fájl." without files).
void QWFajlokMegjelenitese(int ATaska);
// Attaches the list's current file to job bag ATaska.
void QWFajlTaskahozCsatolasa(TDataSet* List, int ATaska);
// The calculated state name of a file row.
QString AllapotNev(int MegrendelesKod, int Allapot);
// A grid style of Owner in the colours of the skin's style Nev (named after it).
TcxStyle* SkinStilus(QObject* Owner, const char* Nev);
// The preflight cells of a file grid: yellow for state 30, red for 40.
void EllenorzesSzinezes(TcxGridDBTableView* View, QObject* Owner);
// "Megnéz": the list's file downloaded into the private viewing folder
// under a safe name and opened.
void FajlMegnezes(TDataSet* List, QWidget* Parent);
// "Ellenőrzés": the preflight report of the list's file, read-only.
void FajlEllenorzes(TDataSet* List);

}  // namespace QWFajlok
