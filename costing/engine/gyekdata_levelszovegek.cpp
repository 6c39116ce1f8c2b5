// The per-job aggregates of part colours and machines that the job lists
// join, and the packing text of a roll part for the letters.
#include "gyekdatamodule.h"
#include "gyekdata_tekercs.h"

#include "framework/dmskin.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/gui/imagelist.h"
#include "ui/guidatamodule.h"
#include "ui/kephtml.h"

#include <QImage>
#include <QPointer>
#include "platform/core/utf8.h"

namespace {

// The expression ends with the joining operator, so the placeholder can be replaced by this or by
// nothing and the SQL stays valid either way.
const QString TipusNevKifejezes = QStringLiteral(" coalesce(tagtip.nev, '') || ' ' || ");

QString SzinSablon()
{
    // Gives one row per job with the colours of its parts, such as "4+0". The coalesce calls
    // matter: joining a null would make the whole piece null, and string_agg would drop it.
    return QStringLiteral("select\n"
                          "\tmunka,\n"
                          "\tstring_agg(\n"
                          "\t%TIPUSNEV%\n"
                          "\tcoalesce(cast(tag.szin1 as varchar(10)), '') || '+' ||\n"
                          "    coalesce(cast(tag.szin2 as varchar(10)), ''), %SZEP%) as szininfo from tag\n"
                          "left join tagtip on (tagtip.kod = tag.tipus)\n");
}

QString GepSablon()
{
    // The same frame as the colour template, with the machine name as the piece. The left joins
    // keep parts that have no type or machine.
    return QStringLiteral("select\n"
                          "\tmunka,\n"
                          "\tstring_agg(\n"
                          "    \t%TIPUSNEV%\n"
                          "\t    coalesce(gep.nev, ''),\n"
                          "        %SZEP%) as gepinfo\n"
                          "    from tag\n"
                          "left join tagtip on (tagtip.kod = tag.tipus)\n"
                          "left join gep on (gep.kod = tag.gep)\n");
}

// Completes either template: separator, type name, optional filter, grouping, then indentation.
// The where clause must be added before the group by.
QString OsszevontQuery(QString s, bool aKeresessel, bool aBelivre)
{
    s.replace(QStringLiteral("%SZEP%"), QStringLiteral("'; '"));
    if (!aKeresessel) {
        s.replace(QStringLiteral("%TIPUSNEV%"), TipusNevKifejezes);
    } else {
        // Inner parts are named by the filter itself, so the type name is left out for them. With
        // the other parts it stays, to tell them apart.
        s.replace(QStringLiteral("%TIPUSNEV%"), aBelivre ? QString() : TipusNevKifejezes);
        // A part without a type name falls into neither group, since a comparison with null is not
        // true, with or without the not.
        s += QStringLiteral("\nwhere upper(tagtip.nev) ") + (aBelivre ? QString() : QStringLiteral("not"))
             + QStringLiteral(" in ('BELÍV', 'BELIV') ");
    }
    s += QStringLiteral("\ngroup by munka\n");
    // Each line is indented by four spaces so that the text can be set into a larger query as a
    // subselect.
    QStringList sorok = s.split(QLatin1Char('\n'));
    // The text ends with a line break; its empty last piece is no line.
    if (!sorok.isEmpty() && sorok.last().isEmpty())
        sorok.removeLast();
    QString ki;
    for (const QString& sor : sorok)
        ki += QStringLiteral("    ") + sor + QLatin1Char('\n');
    return ki;
}

// "<IMG SRC="data-uri">" of a stored picture; empty when there is none.
QString KepTag(const QImage& Kep, const QString& Vege = QStringLiteral(">"))
{
    // This test lets callers pass any picture unchecked, because a null image adds nothing to the
    // text.
    if (Kep.isNull())
        return QString();
    return QStringLiteral("<IMG SRC=\"") + kephtml::PNGKepHTMLbe(Kep, true) + QLatin1Char('"') + Vege;
}

QImage BlobKep(TDataSet* DS, const char* Mezo)
{
    // A missing column and a null value both give a null image, and so do bytes that Qt cannot
    // decode.
    TField* f = DS->FindField(L(Mezo));
    if (!f || f->IsNull())
        return QImage();
    return QImage::fromData(f->AsBytes());
}

// The winding-mode picture of a code; null when the code has no index or
// the list holds no picture there.
QImage TekercselesiKep(const QString& Kod)
{
    const int i = GuiDatamodule::TekercselesiModIndex(Kod);
    TSkinData* skin = dmSkin::GlobalSkinData();
    // The index is checked against both ends of the list before it is used, and the skin and its
    // picture list may be absent.
    if (i < 0 || !skin || !skin->FlexoSmall || i >= skin->FlexoSmall->Count())
        return QImage();
    return skin->FlexoSmall->Image(i).toImage();
}

// A list owned by the costing data module, opened on first use; opened again
// once the module is gone and has taken it along.
TTervixQuery* MegnyitottLista(QPointer<TTervixQuery>& Lista, const QString& Sql)
{
    // QPointer becomes null when the query is destroyed, so this one test covers both the first
    // use and a lost owner.
    if (!Lista) {
        Lista = CreateTervixQuery(GetGyekData(), Sql);
        Lista->Open();
    }
    return Lista;
}

}  // namespace

namespace GyekDataModule {

// All callers share this list and its cursor, so each must Locate its own row before reading. The
// rows are those of the opening and are not refreshed here.
TTervixQuery* TermekTipusLista()
{
    static QPointer<TTervixQuery> q;
    return MegnyitottLista(q, QStringLiteral("select * from termektipus order by tertip_kod"));
}

TTervixQuery* HegesztesLista()
{
    static QPointer<TTervixQuery> q;
    return MegnyitottLista(q, QStringLiteral("select * from hegesztes order by heg_kod"));
}

}  // namespace GyekDataModule

QString TGyekData::Tag_Szinek_Osszevonva_AlapQuery(bool aKeresessel, bool aBelivre)
{
    return OsszevontQuery(SzinSablon(), aKeresessel, aBelivre);
}

QString TGyekData::Tag_Gepek_Osszevonva_AlapQuery(bool aKeresessel, bool aBelivre)
{
    return OsszevontQuery(GepSablon(), aKeresessel, aBelivre);
}

// Builds an HTML fragment for the current row of Levtag. tag_kiszertipus steers it: 0 describes a
// roll, 2 sheets, and 1 adds only the welding, which also needs switch 38.
QString TGyekData::TekercsesInfokLevelre(TDataSet* Levtag, int aMennyiseg, int ATermektipuskod, int AHegeszteskod,
                                         const std::function<QString(const QString&)>& Fordito)
{
    // Without a Fordito the words stay as written. Names from the product-type and welding lists
    // are passed through it as well, while numbers are not.
    auto F = [&](const QString& s) { return Fordito ? Fordito(s) : s; };
    auto Int = [&](const char* Mezo) { return Levtag->FieldByName(L(Mezo))->AsInteger(); };
    const bool kapcsolo38 = GyekDataModule::TechnologiaKapcsolok[38];
    const int kiszer = Int("tag_kiszertipus");
    QString s;
    if (kapcsolo38) {
        TDataSet* tt = GyekDataModule::TermekTipusLista();
        if (tt->Locate(QStringLiteral("tertip_kod"), ATermektipuskod))
            s += KepTag(BlobKep(tt, "tertip_ikon")) + F(tt->FieldByName(QStringLiteral("tertip_nev"))->AsString())
                 + QStringLiteral("</B><BR>");
        TDataSet* h = GyekDataModule::HegesztesLista();
        // The kiszer test stands first, so the welding list is searched only for parts that need
        // it.
        if (kiszer == 1 && h->Locate(QStringLiteral("heg_kod"), AHegeszteskod))
            s += F(QStringLiteral("Hegesztés")) + QStringLiteral(": ")
                 + F(h->FieldByName(QStringLiteral("heg_nev"))->AsString())
                 + KepTag(BlobKep(h, "heg_ikon"), QStringLiteral("><BR>"));
    }
    if (kiszer == 2) {
        s += F(QStringLiteral("Ívben")) + QStringLiteral(", ")
             + TervixUtils::EzresTagoltEgesz(Levtag->FieldByName(QStringLiteral("tekmennyiseg"))->AsFloat())
             + QLatin1Char(' ') + F(QStringLiteral("db/ív"));
    } else if (kiszer == 0) {
        const QImage mod = TekercselesiKep(Levtag->FieldByName(QStringLiteral("tekmod2"))->AsString());
        if (!mod.isNull())
            s += F(QStringLiteral("Kiszerelés")) + QStringLiteral(": ") + KepTag(mod);
        // The photo mark is drawn from the same picture list as the winding mode. Each is left out
        // on its own when its code has no picture.
        const QImage foto = TekercselesiKep(Levtag->FieldByName(QStringLiteral("fotojel"))->AsString());
        if (!foto.isNull())
            s += QStringLiteral(" - ") + F(QStringLiteral("fotójel")) + QStringLiteral(": ") + KepTag(foto);
        const int duda = Int("dudakod");
        // Locate also places Dudak on the core, which the calculation receives and the inner
        // diameter below is read from.
        if (duda > 0 && Dudak && Dudak->Locate(QStringLiteral("kod"), duda)) {
            double m = 0, mm = 0, db = 0;
            int pld = 0;
            // The four results start at 0, and the tests below show a figure only when it is
            // positive.
            GyekDataModule::SettekercsNyomasClacFieldsKalk(Levtag, aMennyiseg, m, mm, db, pld, 0, Dudak);
            s += QStringLiteral("<BR>") + F(QStringLiteral("Duda belső átmérő")) + QStringLiteral(": ")
                 + TervixUtils::EzresTagoltEgesz(Dudak->FieldByName(QStringLiteral("belso"))->AsFloat())
                 + QStringLiteral(" mm");
            if (mm > 0)
                s += QStringLiteral(", ") + F(QStringLiteral("Külső átmérő")) + QStringLiteral(": ")
                     + TervixUtils::EzresTagoltEgesz(mm) + QStringLiteral(" mm ");
            // With switch 38 and a tekmennytipus other than 1 the roll is given in metres. If m is
            // 0 no quantity appears at all, because the else belongs to the outer condition and
            // pld is not tried.
            if (kapcsolo38 && Int("tekmennytipus") != 1) {
                if (m > 0)
                    s += QStringLiteral(", ") + F(QStringLiteral("Mennyiség")) + QStringLiteral(": ")
                         + TervixUtils::EzresTagoltEgesz(m) + QLatin1Char(' ') + F(QStringLiteral("m/tekercs"));
            } else if (pld > 0) {
                s += QStringLiteral(", ") + F(QStringLiteral("Mennyiség")) + QStringLiteral(": ")
                     + TervixUtils::EzresTagoltEgesz(pld) + QLatin1Char(' ') + F(QStringLiteral("pld/tekercs"));
            }
            const int palya = Int("tekmennypalya");
            // A single lane is the plain case and is not mentioned.
            if (palya > 1)
                s += QLatin1Char(' ') + F(QStringLiteral("Pályaszám")) + QStringLiteral(": ") + QString::number(palya);
        }
    }
    return s;
}
