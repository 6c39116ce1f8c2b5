#pragma once
// Plain Qt controls bound to one field of a data source: a check box on a
// Boolean field, a combo box of codes (the items' data) on an integer
// field, and a read-only text edit showing a field's display text. Each
// binding is owned by its control.

#include "platform/db/datasource.h"

#include <QObject>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QWidget;
class TField;
class TcxTextEdit;

// The binding of one control to a field: it shows the current row's field
// (nullptr while there is none) and writes through IrhatoMezo.
class TMezoKotes : public QObject, public TDataLink {
public:
    TMezoKotes(QWidget* Vezerlo, const QString& Mezo);

protected:
    // Links to the source and shows its field; called by each kind's
    // constructor once it can show (a source already open shows at once).
    void Kotes(TDataSource* Forras);
    void ActiveChanged() override;
    void DataSetChanged() override;
    void RecordChanged(TField*) override;
    virtual void Mutatas(TField* Mezo) = 0;
    TField* AktMezo() const;
    // The field with its row put into edit; nullptr (the display restored)
    // when there is no row or it cannot be edited.
    TField* IrhatoMezo();

private:
    QString FMezo;
};

// A check box bound to a Boolean field.
class TCheckKotes : public TMezoKotes {
public:
    TCheckKotes(QCheckBox* Box, TDataSource* Forras, const QString& Mezo);

protected:
    void Mutatas(TField* f) override;

private:
    QCheckBox* FBox;
};

// A combo box of codes (the items' data) bound to an integer field.
class TKodComboKotes : public TMezoKotes {
public:
    TKodComboKotes(QComboBox* Combo, TDataSource* Forras, const QString& Mezo);

protected:
    void Mutatas(TField* f) override;

private:
    QComboBox* FCombo;
};

// A read-only text edit showing a field's display text (its display format)
// or the text Szoveg makes of it.
class TKijelzoKotes : public TMezoKotes {
public:
    TKijelzoKotes(TcxTextEdit* Edit, TDataSource* Forras, const QString& Mezo,
                  std::function<QString(TField*)> Szoveg = nullptr);

protected:
    void Mutatas(TField* f) override;

private:
    TcxTextEdit* FEdit;
    std::function<QString(TField*)> FSzoveg;
};
