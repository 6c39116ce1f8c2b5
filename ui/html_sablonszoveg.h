#pragma once
// Template texts of HTML memo fields: kept per field, grouped by label and
// inserted into the field being edited.

#include "framework/tervixformdevexunit.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TDataSet;
class TDataSource;
class TDBHtmlEditorFrame;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TTervixQuery;

class THTML_SablonszovegForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit THTML_SablonszovegForm(QObject* AOwner = nullptr);
    ~THTML_SablonszovegForm() override;

    void SetSQL();
    void SetCimkeCombo();
    void Felvesz();
    void CheckMemoHTMLe();
    void UjSablonClick();
    void TorlesClick();
    // Groups the grid by label when there is more than one, the first group open.
    void SetCsoportositas(bool Csoportos);

    QString Mezo;
    TTervixQuery* q_Szoveg;
    TDataSource* SzovegSource;
    TTervixQuery* cimkek;
    TDataSource* dsDataSource;
    TcxGrid* Grid;
    TcxGridDBTableView* GridView;
    TcxGridDBColumn *gcCimke, *gcSablon;
    bool Csoportositva = false;
    QLineEdit* e_szures;
    QPushButton* btnOsszecsuk;   // collapses every label group
    QComboBox* CimkeCombo;
    QPushButton *btnUjSablon, *btnTorles, *btnFelvesz, *btnBezaras, *btnMent, *btnElvet;
    TDBHtmlEditorFrame* DBHtmlEditorFrame2;   // the template
    TDBHtmlEditorFrame* DBHtmlEditorFrame1;   // the caller's field

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

namespace HTML_Sablonszoveg {

void SablonszovegValasztas(const QString& Key, const QString& FieldName, TDataSet* DataSet);

}  // namespace HTML_Sablonszoveg
