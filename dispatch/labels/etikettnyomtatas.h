#pragma once
// The label printing dialog ("Címke nyomtatás"): a dispatch instruction's
// labels printed sheet by sheet from a label sheet or a label-printer
// script, with the remainder and surplus labels and the print log. Each
// range of label numbers is reserved in the log before it prints and marked
// printed or failed afterwards.

#include "framework/tervixformdevexunit.h"
#include "ui_etikettnyomtatas.h"

class TEtikettReportForm;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TEtikettNyomtatasForm : public TTervixDevExForm, public Ui::TEtikettNyomtatasForm {
    Q_OBJECT
public:
    explicit TEtikettNyomtatasForm(QObject* AOwner = nullptr);
    ~TEtikettNyomtatasForm() override;

    // Set by the caller before FormShow.
    TEtikettReportForm* Etikett = nullptr;   // the prepared sheet (the caller frees it)
    int pld = 0, koteg = 0, lapon = 1;
    qint64 kezdosorszam = 1;
    QString NyomtatoNev;
    bool PRNBol = false;
    QString PRNText;
    bool Konvertstring = false;
    int FDiszpokod = 0, FTaska = 0;
    // The number of the last label "Összes egész nyomtatása" prints (the
    // whole bundles).
    int Osszes = 0;
    // The highest label number logged when the dialog opened.
    int kezdo = 0;

    TTervixQuery* qGyujtok = nullptr;
    TcxGridDBTableView* tvGyujtok = nullptr;

    void FormShow();
    // Tag 0: one sheet, 1: ten sheets, 2: every whole bundle.
    void Button1Click(int Tag);
    // Tag 2: the remainder, 10: the surplus (its quantity asked).
    void Button4Click(int Tag);

    // The derived fields' texts: bundles (pld / koteg rounded up) and
    // sheets, "-HIBA-" below 1.
    static QString CsomagszamSzoveg(int Pld, int Koteg);
    static QString LapszamSzoveg(int Pld, int Koteg, int Lapon);

private:
    // Prints labels DB + 1 .. Osszes of the sheet with the quantity on each.
    void Futtatas(int Mennyiseg);
    void Nyomtatas(int& Utolso);
    void PRNCimkek(int& Utolso);
    TDataSource* FGyujtokSource = nullptr;
};
