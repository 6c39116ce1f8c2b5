#pragma once
// The transaction log of one invoice number: every reporting attempt of
// the active company's invoice of that number, the status steps of the
// current attempt with the details of the service's answer, and the
// document that was sent, to view or to save.

#include "framework/tervixformdevexunit.h"
#include "ui_navtransactions.h"

#include <QString>

class QMenu;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace NAV_Transactions {

// The readable lines of a status step's reason: under 2.0 the error and
// result codes and the message of the first object of the JSON array,
// otherwise the business validation's result code, error code and message
// of the JSON object. Empty when the text holds none or does not parse.
QString StatuszIndokReszletek(const QString& Verzio, const QString& StatuszIndok);

// The log of that number, searched at once when it is not empty; modal.
void NAVTranzakciokMegjelenitese(const QString& Szamlaszam);

}  // namespace NAV_Transactions

class TNAVTransactionsForm : public TTervixDevExForm, public Ui::TNAVTransactionsForm {
    Q_OBJECT
public:
    explicit TNAVTransactionsForm(QObject* AOwner = nullptr);
    ~TNAVTransactionsForm() override;

    TTervixQuery* q_trans;
    TTervixQuery* q_hist;
    TDataSource* ds_trans;
    TDataSource* ds_hist;
    TcxGridDBTableView* tvTrans;
    TcxGridDBTableView* tvHist;
    QMenu* pmXML;

    // The attempts of the number in "Számlaszám" and the customer line.
    void btnKeresesClick();
    // The sent document into a temporary file (Mentes false) or a file the
    // user names, then opened.
    void XMLKiiras(bool Mentes);

private:
    void HistoriaFrissites();
};
