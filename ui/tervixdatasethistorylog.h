#pragma once
// Change history of business records: a copy of the record's row as XML in
// tervix_history after each save or before a deletion, the count on the
// form's button and the history window (an analysis grid, deletions red).
// Also the date-range preset menu of list forms.

#include "framework/tervixformdevexunit.h"
#include "ui_tervixdatasethistorylog.h"

#include <QDate>

class QMenu;
class TClientDataSet;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TcxStyle;
class TDataSet;
class TDataSource;

class TfrmDataSetHistoryForm : public TTervixDevExForm, public Ui::TfrmDataSetHistoryForm {
    Q_OBJECT
public:
    explicit TfrmDataSetHistoryForm(QObject* AOwner = nullptr);
    ~TfrmDataSetHistoryForm() override;

    void ReloadHistory(const QString& aTableName, int aID, TDataSet* aDataSet);
    void RefreshColumnNames(TDataSet* aDataSet);
    // The focused cell's display text into the memo.
    void ShowFocusedValue();

    TClientDataSet* myCS = nullptr;
    TDataSource* DataSource1;
    TcxGridDBTableView* cxGrid1DBTableView1;
    TcxGridDBColumn* cxGrid1DBTableView1_KOD;
    TcxGridDBColumn* cxGrid1DBTableView1_TIPUS;
    TcxGridDBColumn* cxGrid1DBTableView1_ROGZITVE;
    TcxGridDBColumn* cxGrid1DBTableView1_ROGZITETTE;
    TcxStyle* cxsModifyOdd;
    TcxStyle* cxsModifyEven;
    TcxStyle* cxsDelete;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void FreeDisplay();
};

namespace TervixDataSetHistoryLog {

// The tables whose records have a history, with their key columns; names
// outside this list are refused.
bool HistoryTable(const QString& TableName, const QString& KeyFieldName);

bool LogRecordHistory(const QString& TableName, const QString& KeyFieldName, int KeyValue, int UserKey,
                      bool Deletion, int MasterKey);
void ShowRecordHistory(const QString& aTableName, int aID, TDataSet* aDataSet);
void UpdateHistoryButton(QPushButton* Button, const QString& TableName, int KeyValue);

}  // namespace TervixDataSetHistoryLog

// Date-range presets: bit 0 yesterday, 1 today, 2 tomorrow, 3-5 previous,
// current and next week, 6-8 months, 9-11 quarters.
using TDateRangeItems = quint16;
constexpr TDateRangeItems DefaultDateRangeItems = 1752;   // bits 3, 4, 6, 7, 9, 10

void AttachDateRangeMenu(QPushButton* Button, TDateRangeItems Items, QMenu* PopupMenu = nullptr);
// The range of one preset on a given day.
void DateRangePreset(int Bit, const QDate& Today, QDate& From, QDate& To);
