// The two XML document kinds: look-ups, missing-tag texts, encodings.
#include "ui/kxnativexmltools.h"
#include "ui/kxxmltools.h"

#include "platform/core/exceptions.h"
#include "platform/core/variants.h"

#include <QBuffer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "tests/support/raised.h"

#include <gtest/gtest.h>

namespace test_xml {

namespace {

using tvxtest::RaisedMessage;

// The root has four child elements: Tetel, tetel, tetel and fej. They cover a name differing only
// in case, a child with a child of its own, a space before a tag's end and a tetel one level too
// deep.
const QString kSzamla = QStringLiteral(
    "<szamla><Tetel>a</Tetel><tetel>b<al>x</al></tetel> <tetel >c</tetel><fej><tetel>d</tetel></fej></szamla>");

TEST(KxXmlTools, ChildLookUpIsExactAndOneLevelDeep)
{
    std::unique_ptr<TXMLDocument> d(kxxmltools::CreateXMLDocument(nullptr, QString(), QString()));
    kxxmltools::LoadXMLDocumentFromString(d.get(), kSzamla);
    const pugi::xml_node root = d->DocumentElement();
    // An empty name selects every child element.
    const TKXXMLNodeArray all = kxxmltools::FindXMLNodes(root, QString());
    ASSERT_EQ(all.size(), 4);  // whitespace between elements is no child
    const TKXXMLNodeArray t = kxxmltools::FindXMLNodes(root, QStringLiteral("tetel"));
    // Tetel is left out because of its capital letter, and the tetel inside fej because it is not
    // a direct child.
    ASSERT_EQ(t.size(), 2);
    // The node is b<al>x</al>; the text of the nested al does not belong to its own text.
    EXPECT_EQ(kxxmltools::NodeText(t[0]), "b");
    EXPECT_EQ(kxxmltools::GetRequiredXMLNodeValue(root, QStringLiteral("Tetel"), QString()).toString(), "a");
    EXPECT_EQ(kxxmltools::GetXMLNodeValueDef(root, QStringLiteral("nincs"), 5).toString(), "5");
    // The default stands in for a missing node only. fej exists without text of its own, so the
    // result is empty and not 5.
    EXPECT_EQ(kxxmltools::GetXMLNodeValueDef(root, QStringLiteral("fej"), 5).toString(), "");

    // The last argument names the place and appears in brackets in the message; when it is empty,
    // as in the next check, the brackets are left out.
    EXPECT_EQ(RaisedMessage([&] { kxxmltools::GetRequiredXMLNode(root, QStringLiteral("TETEL"), QStringLiteral("szamla")); }),
              "Hiányzó XML tag \"TETEL\" (szamla)!");
    EXPECT_EQ(RaisedMessage([&] { kxxmltools::GetRequiredXMLNode(root, QStringLiteral("sor"), QString()); }),
              "Hiányzó XML tag \"sor\"!");

    // The native kind ignores case.
    QList<pugi::xml_node> l;
    kxnativexmltools::FindChildNodes(root, QStringLiteral("TETEL"), l);
    // Tetel and the two tetel elements. The one inside fej is still not counted, so this look-up
    // ignores case but also stays on one level.
    EXPECT_EQ(l.size(), 3);
    EXPECT_EQ(kxnativexmltools::ReadRequiredNodeString(root, QStringLiteral("FEJ")), "");
    EXPECT_EQ(RaisedMessage([&] { kxnativexmltools::GetRequiredChildNode(root, QStringLiteral("sor")); }),
              "Hiányzó XML tag (név: \"sor\")!");
}

TEST(KxXmlTools, DeclarationGetsTheEncodingOnlyWhenBare)
{
    struct Case { QByteArray in, out; };
    // In order: a bare declaration gets the encoding; one in capitals is recognised and rewritten
    // in small letters; one that names an encoding keeps it although UTF-8 is asked for; and a
    // text without a declaration does not get one.
    const Case cases[] = {
        {"<?xml version=\"1.0\"?><a/>", "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><a/>"},
        {"<?XML VERSION=\"1.0\"?><a/>", "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><a/>"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><a/>", "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><a/>"},
        {"<a/>", "<a/>"},
    };
    for (const Case& c : cases) {
        // The function changes its argument in place, so it works on a copy of the case's input.
        QByteArray t = c.in;
        kxxmltools::AddEncodingToXMLDeclaration(t, QStringLiteral("UTF-8"));
        EXPECT_EQ(t, c.out);
    }
}

// Characters outside windows-1250 survive: the text is parsed as it stands and
// written in the declared encoding (no "?" for them).
TEST(KxXmlTools, EncodingsAreReadAndWrittenAsDeclared)
{
    const QString accents = QStringLiteral("árvíztűrő tükörfúrógép ŐŰ");
    for (const char* enc : {"windows-1250", "ISO-8859-2", "UTF-8"}) {
        SCOPED_TRACE(enc);
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?><r><n>%2</n></r>")
                                 .arg(QLatin1String(enc), accents);
        QStringEncoder e(enc);
        const QByteArray bytes = e(text);
        // No error means that the encoding has all of these letters, so the bytes are a faithful
        // fixture.
        ASSERT_FALSE(e.hasError());
        if (QByteArray(enc) != "UTF-8") {
            ASSERT_NE(bytes, text.toUtf8()) << "the fixture must not be UTF-8 by accident";
        }
        std::unique_ptr<TXMLDocument> d(kxxmltools::CreateXMLDocument(nullptr, QString(), QString()));
        kxxmltools::LoadXMLDocumentFromBytes(d.get(), bytes);
        EXPECT_EQ(d->Encoding, QLatin1String(enc));
        EXPECT_EQ(kxxmltools::GetRequiredXMLNodeValue(d->DocumentElement(), "n", {}).toString(), accents);
        // Written back in its own encoding; a character it lacks becomes a reference.
        kxxmltools::FindXMLNode(d->DocumentElement(), "n").text().set("€ ő ✓");
        const QByteArray out = kxxmltools::SaveXMLDocumentToBytes(d.get());
        std::unique_ptr<TXMLDocument> d2(kxxmltools::CreateXMLDocument(nullptr, QString(), QString()));
        kxxmltools::LoadXMLDocumentFromBytes(d2.get(), out);
        EXPECT_EQ(kxxmltools::NodeText(kxxmltools::FindXMLNode(d2->DocumentElement(), "n")), "€ ő ✓") << out.constData();
        if (QByteArray(enc) != "UTF-8") {
            // ✓ is U+2713, which is 10003 in decimal. UTF-8 can hold it, so no reference is
            // demanded there.
            EXPECT_TRUE(out.contains("&#10003;")) << out.constData();
        }

        // The native kind reads the same bytes.
        TKXNativeXML x;
        x.LoadFromBytes(bytes);
        EXPECT_EQ(x.EncodingString, QLatin1String(enc));
        // Asked for as "N" although the element is n, since the native look-up ignores case.
        EXPECT_EQ(kxnativexmltools::ReadRequiredNodeString(x.Root(), "N"), accents);
    }
    // No declaration: UTF-8, with or without a byte-order mark.
    for (const QByteArray& b : {QByteArray("<r>őű</r>"), QByteArray("\xEF\xBB\xBF<r>őű</r>")}) {
        std::unique_ptr<TXMLDocument> d(kxxmltools::CreateXMLDocument(nullptr, QString(), QString()));
        kxxmltools::LoadXMLDocumentFromBytes(d.get(), b);
        EXPECT_EQ(kxxmltools::NodeText(d->DocumentElement()), "őű");
    }
    // A string load keeps every character whatever the declaration says.
    std::unique_ptr<TXMLDocument> d(kxxmltools::CreateXMLDocument(nullptr, QString(), QString()));
    // ✓ does not exist in windows-1250. The text is already decoded, so the declaration must not
    // cause a conversion on loading, nor on saving to a string.
    kxxmltools::LoadXMLDocumentFromString(d.get(), QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?><r>ő€✓</r>"));
    EXPECT_TRUE(kxxmltools::SaveXMLDocumentToString(d.get()).contains(QStringLiteral("<r>ő€✓</r>")));
}

TEST(KxXmlTools, CharactersOutsideTheEncodingAreReferencesInTextAndErrorsElsewhere)
{
    const QString decl = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
    // With Error set, the encoding must fail with that text in its message. With Error null it
    // must succeed, and Written, if not empty, gives the exact bytes.
    struct TCase {
        const char* Name;
        QString Xml;
        QByteArray Written;   // empty: refused
        const char* Error;
    } cases[] = {
        {"text and attribute values", decl + QStringLiteral("<r a=\"ő'€\">é ő ű €</r>"),
         decl.toLatin1() + "<r a=\"&#337;'&#8364;\">\xE9 &#337; &#369; &#8364;</r>", nullptr},
        {"a single-quoted value", decl + QStringLiteral("<r a='ű\"'/>"), {}, nullptr},
        {"element name", decl + QStringLiteral("<rő>x</rő>"), {}, "elem- vagy attribútumnévben"},
        {"attribute name", decl + QStringLiteral("<r ő=\"1\"/>"), {}, "elem- vagy attribútumnévben"},
        {"CDATA", decl + QStringLiteral("<r><![CDATA[ő]]></r>"), {}, "CDATA-szakaszban"},
        {"comment", decl + QStringLiteral("<r><!--ő--></r>"), {}, "megjegyzésben"},
        {"processing instruction", decl + QStringLiteral("<r><?pi ő?></r>"), {}, "feldolgozási utasításban"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A character reference means something only in text and attribute values. In names, CDATA
        // sections, comments and processing instructions it would be read literally, so a
        // character the encoding lacks has to be refused there. The message tells the place, the
        // character and its code point.
        if (c.Error) {
            const QString m =
                RaisedMessage([&] { kxxmltools::EncodeXMLText(c.Xml, QStringLiteral("ISO-8859-1")); }).value_or(QString());
            EXPECT_TRUE(m.contains(QString::fromUtf8(c.Error)) && m.contains(QStringLiteral("\"ő\" (U+0151)")))
                << m.toStdString();
            continue;
        }
        const QByteArray out = kxxmltools::EncodeXMLText(c.Xml, QStringLiteral("ISO-8859-1"));
        // The single-quoted case gives no expected bytes; it is judged only by the comparison
        // after reading back.
        if (!c.Written.isEmpty()) {
            EXPECT_EQ(out, c.Written);
        }
        EXPECT_FALSE(out.contains('?') && !out.contains("?>")) << out.constData();
        // read back as written: the same document
        std::unique_ptr<TXMLDocument> d(kxxmltools::CreateXMLDocument(nullptr, QString(), QString()));
        kxxmltools::LoadXMLDocumentFromBytes(d.get(), out);
        // Indenting is turned off in both documents, so the comparison sees their content and no
        // added line breaks.
        d->AutoIndent = false;
        std::unique_ptr<TXMLDocument> src(kxxmltools::CreateXMLDocument(nullptr, QString(), QString()));
        kxxmltools::LoadXMLDocumentFromString(src.get(), c.Xml);
        src->AutoIndent = false;
        EXPECT_EQ(kxxmltools::SaveXMLDocumentToString(d.get()), kxxmltools::SaveXMLDocumentToString(src.get()));
    }
}

TEST(KxXmlTools, InvalidBytesInTheDeclaredEncodingAreReported)
{
    // In the first text C3 opens a two-byte UTF-8 sequence, but "(" cannot continue it. The second
    // has FF, which does not occur in UTF-8, and has no declaration, so it is checked as UTF-8
    // too.
    for (const QByteArray& b : {QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>\xC3(</r>"),
                                QByteArray("<r>ok \xFF</r>")}) {
        SCOPED_TRACE(b.constData());
        std::unique_ptr<TXMLDocument> d(kxxmltools::CreateXMLDocument(nullptr, QString(), QString()));
        // If nothing is raised, the message becomes an empty string and the check below fails, so
        // a silent load cannot pass.
        const QString m = RaisedMessage([&] { kxxmltools::LoadXMLDocumentFromBytes(d.get(), b); }).value_or(QString());
        EXPECT_TRUE(m.startsWith(QStringLiteral("Az XML érvénytelen bájtot tartalmaz"))) << m.toStdString();
        TKXNativeXML x;
        EXPECT_TRUE(RaisedMessage([&] { x.LoadFromBytes(b); }).has_value());
    }
}

TEST(KxXmlTools, IndentedSavesKeepMixedContentAsItIs)
{
    // p mixes text with elements, the second p holds only spaces, q holds only elements with
    // uneven white space, and s holds a CDATA section.
    const QString xml = QStringLiteral(
        "<r><p><b>x</b> <i>y</i>, vég<br/></p><p>  </p><q>\n   <a/>\n  <b k=\"1\"><c>t</c></b></q><s><![CDATA[ <z> ]]></s></r>");
    std::unique_ptr<TXMLDocument> d(kxxmltools::CreateXMLDocument(nullptr, QString(), QString()));
    kxxmltools::LoadXMLDocumentFromString(d.get(), xml);
    const QString once = kxxmltools::SaveXMLDocumentToString(d.get());
    // Only q is laid out anew, with <a/> becoming <a />. In the mixed p even the space between b
    // and i and the form <br/> stay as they were, because white space there is part of the text.
    EXPECT_EQ(once, QStringLiteral("<r>\n  <p><b>x</b> <i>y</i>, vég<br/></p>\n  <p>  </p>\n  <q>\n    <a />\n"
                                   "    <b k=\"1\">\n      <c>t</c>\n    </b>\n  </q>\n  <s><![CDATA[ <z> ]]></s>\n</r>\n"));
    for (int round = 0; round < 3; ++round) {
        // The argument is evaluated first, so the document is saved before it is loaded again.
        // Repeating this shows that indentation does not pile up from one round to the next.
        kxxmltools::LoadXMLDocumentFromString(d.get(), kxxmltools::SaveXMLDocumentToString(d.get()));
        EXPECT_EQ(kxxmltools::SaveXMLDocumentToString(d.get()), once) << round;
    }
    TKXNativeXML x;
    x.LoadFromWideString(once);
    QByteArray native;
    x.SaveToStringAsUTF8(native);
    // The native save puts a declaration on the first line; section() drops that line, and the
    // rest must be laid out just as by the other kind.
    EXPECT_EQ(QString::fromUtf8(native).section(u'\n', 1), once);
}

TEST(KxNativeXml, Utf8SavingAndByteOrderMark)
{
    std::unique_ptr<TKXNativeXML> x(kxnativexmltools::CreateKXNativeXML("szamla", "UTF-8"));
    // Ő takes two bytes in UTF-8, and & and < have to be escaped, so one value covers both
    // encoding and escaping.
    pugi::xml_node t = x->AddNodeEx(x->Root(), "tetel", QStringLiteral("Ő&<"));
    kxnativexmltools::SetNodeAttribute(t, "db", QStringLiteral("ű"));

    QBuffer withBom, noBom;
    withBom.open(QIODevice::WriteOnly);
    noBom.open(QIODevice::WriteOnly);
    // The flag says that the byte-order mark is to be left out: false writes it, true does not.
    // SaveToString below uses its flag the same way.
    x->SaveToStreamAsUTF8(&withBom, false);
    x->SaveToStreamAsUTF8(&noBom, true);
    EXPECT_TRUE(withBom.data().startsWith("\xEF\xBB\xBF<?xml"));
    EXPECT_TRUE(noBom.data().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(noBom.data().contains("<tetel db=\"\xC5\xB1\">\xC5\x90&amp;&lt;</tetel>")) << noBom.data().constData();

    QByteArray bytes;
    x->SaveToStringAsUTF8(bytes);
    EXPECT_EQ(bytes, noBom.data());

    QString s;
    x->SaveToString(s, true);
    EXPECT_TRUE(s.startsWith(u'<'));
    EXPECT_TRUE(s.contains(QStringLiteral("Ő&amp;&lt;")));
    x->SaveToString(s, false);
    // In a string the mark is the single character U+FEFF, not the three bytes EF BB BF.
    EXPECT_TRUE(s.startsWith(QChar(0xFEFF)));

    QTemporaryDir dir;
    x->SaveToFileAsUTF8(dir.filePath("a.xml"));
    // f is declared after dir, so it is closed before dir removes itself with its contents.
    QFile f(dir.filePath("a.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is written with the byte-order mark, while SaveToStringAsUTF8 above writes none.
    EXPECT_EQ(f.readAll(), withBom.data());

    std::unique_ptr<TKXNativeXML> y(kxnativexmltools::CreateKXNativeXML("r", "windows-1250"));
    // The document was created with windows-1250, and SaveToString refuses anything that is not
    // UTF-8 instead of converting it.
    EXPECT_EQ(RaisedMessage([&] { y->SaveToString(s, true); }), "Az XML nem UTF-8 kódolású!");
}

TEST(KxNativeXml, NumberAndDateTexts)
{
    EXPECT_EQ(kxnativexmltools::FloatToXMLString(1234.5), "1234.5");
    EXPECT_DOUBLE_EQ(kxnativexmltools::XMLStringToFloat(" 12.25 "), 12.25);
    // A null and an invalid variant both give an empty text, and in the other direction an empty
    // text gives an empty variant, so a missing date can go through XML and back.
    EXPECT_EQ(kxnativexmltools::VariantToXMLDateString(Null()), "");
    EXPECT_EQ(kxnativexmltools::VariantToXMLDateString(QVariant()), "");
    EXPECT_EQ(kxnativexmltools::VariantToXMLDateString(QDate(2024, 2, 29)), "2024-02-29");
    EXPECT_TRUE(VarIsEmpty(kxnativexmltools::XMLDateStringToVariant("")));
    EXPECT_EQ(kxnativexmltools::XMLDateStringToVariant("2024-02-29").toDate(), QDate(2024, 2, 29));
    // 2024 is a leap year, so 29 February is valid, but 30 February is well-formed and no date. It
    // must raise and not end up as an empty value.
    EXPECT_THROW(kxnativexmltools::XMLDateStringToVariant("2024-02-30"), Exception);
}

}  // namespace

}  // namespace test_xml
