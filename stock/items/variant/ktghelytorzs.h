#pragma once
// TKtghelyTorzsForm ("Költséghelyek"): the register of cost centres, one of
// which may be marked hidden (option rejtettKtgh), and its entry dialog.

#include "framework/tervixformdevexunit.h"
#include "ui_ktghelytorzs.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TKtghelyTorzsForm : public TTervixDevExForm, public Ui::TKtghelyTorzsForm {
    Q_OBJECT
public:
    explicit TKtghelyTorzsForm(QObject* AOwner = nullptr);
    ~TKtghelyTorzsForm() override;

    // The list; aSQL replaces its statement when not empty.
    void Megnyitas(const QString& aSQL = QString());
    void btnUjClick();
    void btnJavitasClick();
    void btnTorlesClick();
    void btnRejtettClick();
    void btnExportClick();
    void FormClose();
    // The code of the hidden cost centre: the option read as a whole
    // number, 0 when it is none.
    static int Rejtett_Kod();

    TTervixQuery* KtgHely = nullptr;
    TDataSource* dsKtgHely = nullptr;
    TcxGridDBTableView* tvKtgHely = nullptr;

private:
    void Szerkesztes(bool aUj);
    QString FSQL;
};

namespace KtghelyTorzs {

void KtgHely_Torzs_Megnyitas(const QString& aSQL);

}  // namespace KtghelyTorzs
