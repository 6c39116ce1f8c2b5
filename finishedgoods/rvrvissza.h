#pragma once
// The order confirmation of a VR job bag: a printed letter or the same
// content as an HTML file for e-mail, with the items merged into serial
// runs, the job bag's invoice lines, the delivery terms and the intro and
// closing texts of the kind chosen in TVRtipusForm.

#include "framework/tervixformdevexunit.h"
#include "ui_vrtipusform.h"

#include <QObject>
#include <QPointer>

class TDataSet;
class TQRMemo;
class TQuickRep;
class TTaskaForm;
class TTervixPartnerData;
class TTervixQuery;

// "Szöveg": the kind of standard text.
class TVRtipusForm : public TTervixDevExForm, public Ui::TVRtipusForm {
    Q_OBJECT
public:
    explicit TVRtipusForm(QObject* AOwner = nullptr);
    ~TVRtipusForm() override;
};

class TRVrVisszaForm : public QObject {
    Q_OBJECT
public:
    // Asks for the kind of text. ATaska: the job-bag record (not owned).
    explicit TRVrVisszaForm(TDataSet* ATaska, TTaskaForm* ASzerkeszto = nullptr, QObject* AOwner = nullptr);
    ~TRVrVisszaForm() override;

    // "rvissza" + szam + ".html" in the working folder, written in
    // windows-1250; its path. A file that cannot be written raises.
    QString CreateHTML();

    TDataSet* Taska;
    QPointer<TTaskaForm> Szerkeszto;
    TTervixQuery* Osszesen;
    TTervixQuery* qSzamla;
    TQuickRep* Report;
    TQRMemo *Rendstart, *Rendvege;

private:
    // The bands in the order they print, then the texts of the kind asked.
    void FejlecKeszites();
    void TetelKeszites();
    void SzamlaSorokKeszites();
    void OsszegzesKeszites();
    void LablecKeszites();
    void SzovegekBetoltese();
    // The handlers of the data sets and the printed values,
    // on_<control>_<event>.
    void on_Osszesen_AfterOpen(TDataSet* d);
    void on_qSzamla_AfterOpen(TDataSet* d);
    QString on_Sorszam_Print() const;
    static QString on_Kelt_Print();
    TTervixPartnerData* Partner() const;
    QString T(const char* Mezo) const;
    QString Kontakt() const;
    QString Szallitas() const;
};

namespace RVrVissza {

// The intro and closing option keys of a kind (0 "Tanügyi", 1
// "Tértivevény", 2 "Egyéb").
void SzovegKulcsok(int Tipus, QString& Start, QString& Vege);

}  // namespace RVrVissza
