#pragma once
// Template texts of HTML memo fields: kept per field, grouped by label and
// inserted into the field being edited.

#include "framework/tervixformdevexunit.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TDataSet;
class TDataSource;
class TDBHtmlEditorFrame;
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
    // The grid of the texts: one row per text (label, short text).
    void FillGrid();

    QString Mezo;
    TTervixQuery* q_Szoveg;
    TDataSource* SzovegSource;
    TTervixQuery* cimkek;
    TDataSource* dsDataSource;
    QListWidget* Grid;
    bool Csoportositva = false;
    QLineEdit* e_szures;
    QComboBox* CimkeCombo;
    QPushButton *btnUjSablon, *btnTorles, *btnFelvesz, *btnBezaras, *btnMent, *btnElvet;
    TDBHtmlEditorFrame* DBHtmlEditorFrame2;   // the template
    TDBHtmlEditorFrame* DBHtmlEditorFrame1;   // the caller's field

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

namespace HTML_Sablonszoveg {

void SablonszovegValasztas(const QString& Key, const QString& FieldName, TDataSet* DataSet);

}  // namespace HTML_Sablonszoveg
