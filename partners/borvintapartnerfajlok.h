#pragma once
// The PDF files of a partner's folder named article_version_size, and their
// attachment to the partner's job bags of that article and version.

#include "framework/tervixformdevexunit.h"
#include "ui_borvintapartnerfajlok.h"

#include <QString>

#include <memory>

class TClientDataSet;
class TDataSource;
class TElemzoGrid;
class TcxGrid;
class TcxGridDBTableView;

class TBorvintaPartnerFajlokForm : public TTervixDevExForm, public Ui::TBorvintaPartnerFajlokForm {
    Q_OBJECT
public:
    explicit TBorvintaPartnerFajlokForm(QObject* AOwner = nullptr);
    ~TBorvintaPartnerFajlokForm() override;

    TClientDataSet* Fajlok;
    TDataSource* FajlokSource;
    TcxGridDBTableView* TableView1;
    int FPartnerKod = 0;
    QString FMappa;

    void Megnyitas(int PartnerKod, const QString& Mappa);
    void CsatolasClick();
};

namespace BorvintaPartnerFajlok {

// Attaches the file to every job bag of the partner with the article
// number and version that does not have it yet; the number attached.
int FajlCsatolasa(int PartnerKod, const QString& Cikkszam, const QString& Verzio, const QString& Utvonal);
// The window on the folder; "Nincs megadva a könyvtár!" without one.
void PartnerFajlokMegnyitas(int PartnerKod, const QString& Mappa);

}  // namespace BorvintaPartnerFajlok
