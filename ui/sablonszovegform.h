#pragma once
// The window of a memo field's template texts, shared by the HTML and the
// rich-text kind: the texts of the field grouped by label, the filter, the
// label combo and the buttons. Each kind adds its two editors (the
// template's and the caller's field) and its way of inserting a text.

#include "framework/tervixformdevexunit.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class TDataSource;
class TTervixQuery;

class TSablonszovegForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TSablonszovegForm(QObject* AOwner = nullptr);
    ~TSablonszovegForm() override;

    // Opens the texts of Mezo.
    void SetSQL();
    void SetCimkeCombo();
    virtual void Felvesz() = 0;
    void UjSablonClick();
    void TorlesClick();
    // The grid of the texts: one row per text (label, the text on one line).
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

protected:
    // The box the kind puts its two editors in.
    QVBoxLayout* EditorsLayout;
    // Before the texts open (fields of the kind's own).
    virtual void PrepareFields() {}
    // After they opened: the template editor bound to szoveg.
    virtual void BindTemplateEditor() = 0;
    virtual void FocusTemplateEditor() = 0;
    // The current text as the grid shows it.
    virtual QString GridText() const = 0;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};
