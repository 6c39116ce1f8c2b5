/*
 * Moves invoice lines between the editor's item table and files, with the in-memory table Mentes
 * as the staging area. Saving copies the item table into Mentes and writes that out. Loading first
 * fills Mentes, from a spreadsheet or an item-list file, and only when that succeeds does
 * TetelekAtvetele append its rows to the item table. A refused or faulty file therefore leaves the
 * existing lines as they were.
 */
#include "invoicing/registers/szamlatetelfajl.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "platform/archive/spreadsheetreader.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"

#include <QFileInfo>

#include <cmath>

namespace {

// The order matters: the import reads the first three as numbers and the rest as text, by index.
// The loops and the oszlop array also count on exactly seven names.
const char* const ImportMezok[] = {"DB", "AFA", "NETTO", "NEV", "VTSZ", "ME", "taska"};

// Calculated and lookup fields are left out, as their values are derived and not stored.
QList<TField*> AdatMezok(TDataSet* ds)
{
    QList<TField*> result;
    for (int i = 0; i < ds->FieldCount(); ++i) {
        TField* f = ds->Fields()[i];
        if (f->FieldKind() == fkData)
            result << f;
    }
    return result;
}

// Goes by the target's fields: one that the source lacks, or that is read-only, is passed over and
// keeps what Append gave it. This is what lets a seven-column import fill a wider item table.
void MezokMasolasa(TDataSet* forras, TDataSet* cel)
{
    for (TField* f : AdatMezok(cel)) {
        const TField* s = forras->FindField(f->FieldName());
        if (s && s->FieldKind() == fkData && !f->ReadOnly())
            f->SetAsVariant(s->AsVariant());
    }
}

// Posts a line still being edited, so that the emptiness checks and the save that follow take it
// into account. In other states it does nothing.
void Posted(TDataSet* ds)
{
    if (ds->State() == dsEdit || ds->State() == dsInsert)
        ds->Post();
}

// A cell as text: numbers as the program writes them, whole ones without decimals.
QString CellaSzoveg(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::Double)
        return FloatToStr(v.toDouble());
    return v.toString();
}

// A numeric cell is used directly; a text cell is converted by the program's number format. An
// exception from the conversion is caught per cell by the import.
double CellaSzam(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double)
        return v.toDouble();
    return StrToFloat(CellaSzoveg(v).trimmed());
}

void FajlDialogus(TFileDialog& d)
{
    d.FileName = QString::fromLatin1(SzamlaTetelFajl::AlapFajlNev);
    // Takes the extension from the default name, without its dot, so the two cannot drift apart.
    d.DefaultExt = QFileInfo(d.FileName).suffix();
    d.Filter = QStringLiteral("*.tvxszlaxml|*.tvxszlaxml|*.xlsx|*.xlsx|*.xls|*.xls|*.*|*.*");
}

}  // namespace

namespace SzamlaTetelFajl {

int SzovegIndex(const QString& Text, const QStringList& List)
{
    for (int i = 0; i < List.size(); ++i)
        if (List.at(i).compare(Text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TetelekMentese(TDataSet* Tetelek, TClientDataSet* Mentes, const QString& FajlNev)
{
    Mentes->Close();
    Mentes->CopyDataSet(Tetelek, true);
    Mentes->SaveToFile(FajlNev, dfXMLUTF8);
}

bool TetelekTablazatImport(TDataSet* Tetelek, TClientDataSet* Mentes, const QString& FajlNev)
{
    const spreadsheetreader::TSheet lap = spreadsheetreader::ReadSheet(FajlNev, QString::fromLatin1(Munkalap));
    // Maps each name to its column, so the sheet's columns may stand in any order. A missing one
    // ends the import before Mentes is touched.
    int oszlop[7];
    for (int i = 0; i < 7; ++i) {
        const QString nev = QString::fromLatin1(ImportMezok[i]);
        oszlop[i] = SzovegIndex(nev, lap.Headers);
        if (oszlop[i] < 0) {
            frmTervixMsgDialog::TervixShowMessage(
                TervixCommonTools::CrossTrans(QStringLiteral("Az adott mező nem található az xls(x) fájlban!"))
                + QStringLiteral(" (\"%1\") ").arg(nev) + QStringLiteral("\r\n")
                + QStringLiteral("Szükséges adatmezők: taska, NEV, VTSZ, AFA, DB, ME, NETTO"));
            return false;
        }
    }

    // The structure is rebuilt from the item table's own types and sizes, since Mentes may still
    // have that of an earlier load.
    Mentes->Close();
    Mentes->FieldDefs().Clear();
    for (const char* n : ImportMezok) {
        const TField* f = Tetelek->FieldByName(QString::fromLatin1(n));
        Mentes->FieldDefs().Add(f->FieldName(), f->DataType(), f->Size());
    }
    Mentes->CreateDataSet();

    QString hibak;
    int sor = 0;
    for (const QVariantList& cellak : lap.Rows) {
        ++sor;
        Mentes->Append();
        for (int i = 0; i < 7; ++i) {
            const QString nev = QString::fromLatin1(ImportMezok[i]);
            // value() gives an invalid QVariant for a row shorter than the header, which
            // CellaSzoveg turns into empty text.
            const QVariant cella = cellak.value(oszlop[i]);
            try {
                TField* f = Mentes->FieldByName(nev);
                if (i <= 2) {
                    f->SetAsString(FloatToStr(CellaSzam(cella)));
                } else {
                    // Longer texts are cut without a message: NEV to 250 characters, VTSZ to 20,
                    // ME to 5 and taska to 10.
                    const int hossz = nev == QLatin1String("NEV") ? 250 : nev == QLatin1String("VTSZ") ? 20
                                      : nev == QLatin1String("ME") ? 5 : 10;
                    const QString szoveg = CellaSzoveg(cella).left(hossz);
                    // An empty taska is left unset instead of being stored as empty text.
                    if (nev == QLatin1String("taska") && szoveg.isEmpty())
                        continue;
                    f->SetAsString(szoveg);
                }
            } catch (const Exception& e) {
                // The faulty field stays unset, but its row is still posted, so the user can
                // correct it after the import. Row numbers start at 1 with the first data row.
                hibak += QStringLiteral("Mező, Sor, Hiba: ") + nev + QStringLiteral(" , ") + QString::number(sor)
                         + QStringLiteral(" , ") + e.Message() + QStringLiteral("\r\n");
            }
        }
        Mentes->Post();
    }
    if (hibak.isEmpty())
        return true;
    return frmTervixMsgDialog::TervixQuestion(
        QStringLiteral("A jelzett hibák importálás után a vörös adatmezőkben módosítást igényelnek!\r\n\r\nHibák:\r\n\r\n")
        + hibak + QStringLiteral("\r\n") + QStringLiteral("\r\n") + QStringLiteral("Szeretné az importálást folytatni?"));
}

bool TetelekBeolvasasa(TDataSet* Tetelek, TClientDataSet* Mentes, const QString& FajlNev)
{
    // Upper case makes the test independent of how the extension is typed. A name without one
    // gives just a dot and is read as an item-list file.
    const QString ext = QLatin1Char('.') + QFileInfo(FajlNev).suffix().toUpper();
    if (ext == QLatin1String(".XLS") || ext == QLatin1String(".XLSX"))
        return TetelekTablazatImport(Tetelek, Mentes, FajlNev);
    Mentes->Close();
    // Drops the field definitions of an earlier import, so that the file brings its own.
    Mentes->FieldDefs().Clear();
    Mentes->LoadFromFile(FajlNev);
    // Only missing fields are refused; extra ones in the file are ignored later by MezokMasolasa.
    for (TField* f : AdatMezok(Tetelek)) {
        if (!Mentes->FindField(f->FieldName())) {
            frmTervixMsgDialog::TervixShowMessage(
                TervixCommonTools::CrossTrans(QStringLiteral("Az adott mező nem található a fájlban!"))
                + QStringLiteral(" (\"%1\")").arg(f->FieldName()));
            return false;
        }
    }
    return true;
}

// Existing lines stay, and the new ones come after them.
void TetelekAtvetele(TClientDataSet* Mentes, TDataSet* Tetelek)
{
    Mentes->First();
    while (!Mentes->Eof()) {
        Tetelek->Append();
        MezokMasolasa(Mentes, Tetelek);
        Tetelek->Post();
        Mentes->Next();
    }
    Tetelek->First();
}

void TetelListaMentes(TDataSet* Tetelek, TClientDataSet* Mentes)
{
    Posted(Tetelek);
    if (Tetelek->IsEmpty())
        return;
    TSaveDialog d;
    FajlDialogus(d);
    if (!d.Execute())
        return;
    TetelekMentese(Tetelek, Mentes, d.FileName);
    frmTervixMsgDialog::TervixShowMessage(TervixCommonTools::CrossTrans(QStringLiteral("Sikeres mentés! Fájl"))
                                          + QStringLiteral("\"%1\"").arg(d.FileName));
}

void TetelListaBetoltes(TDataSet* Tetelek, TClientDataSet* Mentes)
{
    Posted(Tetelek);
    if (!Tetelek->IsEmpty()
        && !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Már vannak bevitt számla tételek. Folytatja?")))
        return;
    TOpenDialog d;
    FajlDialogus(d);
    if (!d.Execute())
        return;
    if (TetelekBeolvasasa(Tetelek, Mentes, d.FileName))
        TetelekAtvetele(Mentes, Tetelek);
}

}  // namespace SzamlaTetelFajl
