#pragma once
// The job templates ("Sablonok"): stored calculations (munka.ajanlat = -2)
// shown as tiles with their library icons, grouped by template group; pick,
// copy, edit, delete, and the job-bag data of a template.

#include "framework/tervixformdevexunit.h"
#include "ui_frmsablonok.h"

#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSource;
class TTervixQuery;
class TcxLookupComboBox;

class Tfrm_Sablonok : public TTervixDevExForm, public Ui::Tfrm_Sablonok {
    Q_OBJECT
public:
    explicit Tfrm_Sablonok(QObject* AOwner = nullptr);
    ~Tfrm_Sablonok() override;

    TTervixQuery* dsSablonok;
    TTervixQuery* Csoportok;
    TDataSource* CsoportSource;

    // Choosing mode shows "OK".
    void SetValasztas(bool Value);
    // The current template's code, -1 when none.
    int AktualisKod() const;
    bool Pozicio(int Kod);
    // The statement of the list, with the group filter when ticked.
    QString SablonSQL() const;
    // Reopens the list on the same template (or on Kod when given).
    void Frissites(int Kod = -1);
    // The description of a template row.
    static QString Leiras(TDataSet* Sablon);

    void btnOKClick();
    void btnMasolasClick();
    void btnTorlesClick();
    void btnModositasClick();
    void btnTaskaAdatokClick();
    void btnFajlokClick();
    void NezetValtas(int Mod);

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void Kitoltes();
    void AktualisValtozott();
};

namespace frmSablonok {

// The template list in choosing mode; true and the chosen template's code
// after OK. The operation code does not change the list.
bool SablonValasztas(int& SablonKod, int Muvelet);
// The template list for editing.
void SablonokMegjelenitese();
// Copies the template's work into the job bag Szam and gives the job bag
// the template's job-bag data, in one transaction; the new work's code.
int TaskaSablonbol(int SablonKod, int Szam);

}  // namespace frmSablonok
