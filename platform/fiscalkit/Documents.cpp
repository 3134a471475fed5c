// The DACTE (A4 portrait or landscape, or the simplified A5 sheet, as the template's name
// asks), the DAMDFE and the correction letter, drawn from their XML, and the CT-e's and
// MDF-e's mails.

#include "platform/fiscalkit/Components.h"
#include "platform/fiscalkit/KitError.h"
#include "platform/fiscalkit/Outputs.h"

#include <QFile>
#include <QFileInfo>

namespace talvo::fiscalkit {

using report::HAlign;
using namespace out;

namespace {

// Sheet measures are millimetres. X0 is the left margin and W the usable width of an A4 portrait
// page: 5 + 200 + 5 = 210. Each drawing function keeps a running y from the top and adds the
// height of a row once that row is drawn, so a changed row height must be changed in the matching
// step of y too.
constexpr double X0 = 5;
constexpr double W = 200;

// The pointers lead into the parsed xml::Document and own nothing, so that document has to stay in
// scope for as long as a Doc is used. After documentOf returns, inf is never null, while prot and
// supl may be.
struct Doc {
    const xml::Element* inf = nullptr;   // infCte / infMDFe
    const xml::Element* prot = nullptr;  // infProt of the protocol, or null
    const xml::Element* supl = nullptr;
    QString key;
};

// The document of a ...Proc or the signed document itself.
Doc documentOf(const xml::Document& doc, const char* proc, const char* element, const char* infName,
               const char* protName, const char* suplName, const QString& kind)
{
    const xml::Element* root = doc.root();
    const xml::Element* e = nullptr;
    const xml::Element* prot = nullptr;
    // A ...Proc root holds the document and its protocol side by side. A bare signed document is
    // the root itself and leaves prot null. With another root name e stays null and the check on
    // inf below rejects the XML.
    if (root->name() == proc) {
        e = root->childNamed(element);
        prot = root->childNamed(protName);
    } else if (root->name() == element) {
        e = root;
    }
    Doc d;
    d.inf = e ? e->childNamed(infName) : nullptr;
    // This also covers a null e, because inf is null whenever e is. The lookup of supl further
    // down dereferences e without a test and relies on that.
    if (!d.inf)
        throw KitError(QStringLiteral("XML informado não é um %1.").arg(kind));
    d.prot = prot ? prot->childNamed("infProt") : nullptr;
    d.supl = e->childNamed(suplName);
    const std::string* id = d.inf->attribute("", "Id");
    // The Id is a short prefix followed by the 44 digits of the key, so "CTe" plus 44 digits is 47
    // characters and right(44) drops the first three. Without an Id the key is empty; an Id
    // shorter than 44 characters is kept whole.
    d.key = id ? QString::fromStdString(*id).right(44) : QString();
    return d;
}

// A document with no protocol gives an empty string, so the protocol field is drawn with its
// caption and no value.
QString protocolOf(const xml::Element* prot)
{
    return prot ? at(prot, "nProt") + QStringLiteral(" - ") + dateTime(at(prot, "dhRecbto")) : QString();
}

// Gives, for example, "Rua A, 10 - Sala 2 - Centro". Just the complement brings its dash along
// conditionally; the comma and the last dash are written whatever the fields hold.
QString address(const xml::Element* a)
{
    QString s = at(a, "xLgr") + QStringLiteral(", ") + at(a, "nro");
    if (!at(a, "xCpl").isEmpty())
        s += QStringLiteral(" - ") + at(a, "xCpl");
    return s + QStringLiteral(" - ") + at(a, "xBairro");
}

// The issuer's block with the logo, as the DACTE and the DAMDFE open.
void issuerBlock(Sheet& sh, const xml::Element* issuer, const QString& logo, double x, double y, double w, double h)
{
    sh.frame(x, y, w, h);
    const xml::Element* ender = node(issuer, "enderEmit");
    // isFile() is false for an empty path, a missing file and a folder, and the text then takes
    // the logo's room. In the DACTE's 68 mm block the text is 45 mm wide with a logo (68 - 22 - 1)
    // and 66 mm without.
    const bool hasLogo = QFileInfo(logo).isFile();
    if (hasLogo)
        sh.logo(logo, QRectF(x + 1, y + 1, 20, 20));
    const double tx = hasLogo ? x + 22 : x + 1;
    const double tw = w - (tx - x) - 1;
    double ty = y + 1;
    // Sheet::text returns the height it used. Adding it to ty places the next line under the real
    // end of this one, so a name that wraps pushes the address down instead of being printed over.
    ty += sh.text(tx, ty, tw, at(issuer, "xNome"), 8, true, HAlign::Center);
    ty += sh.text(tx, ty, tw, address(ender), 6.5, false, HAlign::Center);
    ty += sh.text(tx, ty, tw,
                  QStringLiteral("%1 - %2 - CEP: %3").arg(at(ender, "xMun"), at(ender, "UF"), cep(at(ender, "CEP"))),
                  6.5, false, HAlign::Center);
    // An issuer is identified by either a CNPJ or a CPF, so joining the two values yields
    // whichever one the XML carries, and cnpjCpf formats the result.
    sh.text(tx, ty, tw,
            QStringLiteral("CNPJ: %1  IE: %2").arg(cnpjCpf(at(issuer, "CNPJ") + at(issuer, "CPF")), at(issuer, "IE")),
            6.5, false, HAlign::Center);
}

// One of the parties of the DACTE.
double partyBlock(Sheet& sh, const QString& caption, const xml::Element* p, const char* enderName, double x, double y,
                  double w)
{
    const xml::Element* ender = node(p, enderName);
    sh.frame(x, y, w, 20);
    sh.text(x + 1, y + 0.5, w - 2, caption, 5);
    // The frame and caption are already drawn, so an absent party leaves an empty titled box and
    // the grid of parties keeps its shape.
    if (p) {
        double ty = y + 3;
        ty += sh.text(x + 1, ty, w - 2, at(p, "xNome"), 7, true);
        ty += sh.text(x + 1, ty, w - 2, address(ender), 6);
        ty += sh.text(x + 1, ty, w - 2,
                      QStringLiteral("%1 - %2  CEP: %3").arg(at(ender, "xMun"), at(ender, "UF"), cep(at(ender, "CEP"))),
                      6);
        sh.text(x + 1, ty, w - 2,
                QStringLiteral("CNPJ/CPF: %1  IE: %2").arg(cnpjCpf(at(p, "CNPJ") + at(p, "CPF")), at(p, "IE")), 6);
    }
    // The height is fixed at 20 whatever was printed. Two blocks side by side therefore end level,
    // and the caller can ignore the result of the left one and take y from the right one.
    return y + 20;
}

void keyBlock(Sheet& sh, const QString& key, const QString& protocol, double x, double y, double w)
{
    // The block is 13 + 7 + 7 = 27 high. It returns nothing, so callers add the 27 themselves, and
    // in the DACTE it has to match the issuer's block beside it.
    sh.frame(x, y, w, 13);
    // Bars no wider than readers take in one sweep.
    const double bw = std::min(w - 6, 110.0);
    // The bars are centred in the frame. For w = 70 they are 64 wide and start 3 from the edge;
    // for w = 200 they stop at 110 and start at 45. Code 128 C packs digits in pairs, which suits
    // the even 44 digits of the key.
    sh.barcode(report::BarCodeType::Code128C, key, QRectF(x + (w - bw) / 2, y + 1, bw, 11), QStringLiteral("chave"));
    sh.field(x, y + 13, w, 7, QStringLiteral("CHAVE DE ACESSO"), keyGroups(key), HAlign::Center, 5.5, true);
    sh.field(x, y + 20, w, 7, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), protocol, HAlign::Center, 6.5);
}

// The simplified DACTE: one A5 sheet with what identifies the consignment (key and its bar
// code, protocol, number, sender, recipient, taker, the service's value).
report::Document simplifiedDacte(const Doc& d, const DacteSettings& set, bool landscape)
{
    const xml::Element* ide = node(d.inf, "ide");
    const QSizeF paper = landscape ? QSizeF(210, 148) : QSizeF(148, 210);
    Sheet sh(QStringLiteral("DACTE ") + d.key, paper);
    // Here the width comes from the paper and W does not apply: 200 on the landscape sheet and 138
    // on the portrait one. The four columns below are then 50 or 34.5 wide.
    const double w = paper.width() - 2 * X0;
    double y = 5;
    y += sh.text(X0, y, w, QStringLiteral("DACTE SIMPLIFICADO"), 11, true, HAlign::Center);
    y += sh.text(X0, y, w, QStringLiteral("Documento Auxiliar do Conhecimento de Transporte Eletrônico"), 6, false,
                 HAlign::Center) + 1;
    keyBlock(sh, d.key, protocolOf(d.prot), X0, y, w);
    y += 27;
    const double q = w / 4;
    sh.field(X0, y, q, 8, QStringLiteral("MODELO"), at(ide, "mod"), HAlign::Center);
    sh.field(X0 + q, y, q, 8, QStringLiteral("SÉRIE"), at(ide, "serie"), HAlign::Center);
    sh.field(X0 + 2 * q, y, q, 8, QStringLiteral("NÚMERO"), at(ide, "nCT"), HAlign::Center);
    sh.field(X0 + 3 * q, y, q, 8, QStringLiteral("EMISSÃO"), dateTime(at(ide, "dhEmi"), false), HAlign::Center);
    y += 8;
    // A toma4 block describes the taker in full. Otherwise toma3/toma is an index into the parties
    // in the order listed here, so 3 means dest. toInt gives 0 for text that is not a number,
    // which selects rem, and the clamp keeps other values inside the array.
    const xml::Element* taker = node(d.inf, "ide/toma4");
    if (!taker) {
        static const char* const parties[] = {"rem", "exped", "receb", "dest"};
        taker = node(d.inf, parties[std::clamp(at(ide, "toma3/toma").toInt(), 0, 3)]);
    }
    // The lambda captures y by reference, and each call moves the sheet's own position down by one
    // row of 8. The order of the calls is the order on paper.
    const auto party = [&](const char* caption, const xml::Element* p) {
        sh.field(X0, y, w * 0.65, 8, QString::fromUtf8(caption), at(p, "xNome"));
        sh.field(X0 + w * 0.65, y, w * 0.35, 8, QStringLiteral("CNPJ/CPF"), cnpjCpf(at(p, "CNPJ") + at(p, "CPF")));
        y += 8;
    };
    party("REMETENTE", node(d.inf, "rem"));
    party("DESTINATÁRIO", node(d.inf, "dest"));
    party("TOMADOR DO SERVIÇO", taker);
    sh.field(X0, y, w, 9, QStringLiteral("VALOR TOTAL DO SERVIÇO"), QStringLiteral("R$ ") + money(at(d.inf, "vPrest/vTPrest")),
             HAlign::Right, 10, true);
    y += 10;
    // Whatever differs from exactly "1" counts as contingency, an empty tpEmis included.
    if (at(ide, "tpEmis") != QLatin1String("1"))
        y += sh.text(X0, y, w, set.FraseContingencia, 7, true, HAlign::Center);
    if (at(ide, "tpAmb") == QLatin1String("2"))
        sh.watermark(set.FraseHomologacao, y + 4);
    return sh.document();
}

report::Document dacte(const QString& xmlText, const DacteSettings& set, const Model& model)
{
    const xml::Document doc = parseXml(xmlText, QStringLiteral("do CT-e"));
    const Doc d = documentOf(doc, "cteProc", "CTe", "infCte", "protCTe", "infCTeSupl", QStringLiteral("CT-e"));
    // The simplified sheet leaves here with its own layout, so nothing below, the landscape
    // stretching included, applies to it.
    if (model.simplified)
        return simplifiedDacte(d, set, model.landscape);
    const xml::Element* ide = node(d.inf, "ide");
    // The landscape sheet takes the portrait column stretched across 287 mm.
    Sheet sh(QStringLiteral("DACTE ") + d.key, model.landscape ? QSizeF(297, 210) : QSizeF(210, 297));
    double y = 5;
    // The opening row is four boxes of 68, 32, 70 and 30, which add up to W. All are 27 high and
    // share the same y, which moves on once after the last of them.
    issuerBlock(sh, node(d.inf, "emit"), set.LogotipoEmitente, X0, y, 68, 27);
    sh.frame(X0 + 68, y, 32, 27);
    double ty = y + 1;
    ty += sh.text(X0 + 68, ty, 32, QStringLiteral("DACTE"), 11, true, HAlign::Center);
    ty += sh.text(X0 + 69, ty, 30, QStringLiteral("Documento Auxiliar do Conhecimento de Transporte Eletrônico"), 5.5,
                  false, HAlign::Center);
    sh.text(X0 + 68, ty + 1, 32,
            QStringLiteral("MODELO %1  SÉRIE %2\nNÚMERO %3\nFL 1/1\n%4")
                .arg(at(ide, "mod"), at(ide, "serie"), at(ide, "nCT"), dateTime(at(ide, "dhEmi"))),
            7, true, HAlign::Center);
    keyBlock(sh, d.key, protocolOf(d.prot), X0 + 100, y, 70);
    sh.frame(X0 + 170, y, 30, 27);
    // The name "qrcode" is what the landscape pass near the end looks for to keep this item
    // square. Renaming it here alone would let the code be stretched into a rectangle.
    sh.barcode(report::BarCodeType::QrCode, at(d.supl, "qrCodCTe"), QRectF(X0 + 171, y + 1, 28, 25),
               QStringLiteral("qrcode"));
    y += 27;
    static const char* const types[] = {"NORMAL", "COMPLEMENTO DE VALORES", "ANULAÇÃO", "SUBSTITUTO"};
    static const char* const services[] = {"NORMAL", "SUBCONTRATAÇÃO", "REDESPACHO", "REDESPACHO INTERMEDIÁRIO",
                                           "SERVIÇO VINCULADO A MULTIMODAL"};
    // The clamps keep the two codes inside their tables, so an unexpected 9 in tpCTe reads entry
    // 3. The upper bounds are written out by hand and have to grow with the tables.
    const int tp = std::clamp(at(ide, "tpCTe").toInt(), 0, 3);
    const int sv = std::clamp(at(ide, "tpServ").toInt(), 0, 4);
    sh.field(X0, y, 40, 8, QStringLiteral("TIPO DO CT-E"), QString::fromUtf8(types[tp]));
    sh.field(X0 + 40, y, 50, 8, QStringLiteral("TIPO DO SERVIÇO"), QString::fromUtf8(services[sv]));
    sh.field(X0 + 90, y, 110, 8, QStringLiteral("CFOP - NATUREZA DA OPERAÇÃO"),
             at(ide, "CFOP") + QStringLiteral(" - ") + at(ide, "natOp"));
    y += 8;
    sh.field(X0, y, 100, 8, QStringLiteral("INÍCIO DA PRESTAÇÃO"),
             at(ide, "xMunIni") + QStringLiteral(" - ") + at(ide, "UFIni"));
    sh.field(X0 + 100, y, 100, 8, QStringLiteral("TÉRMINO DA PRESTAÇÃO"),
             at(ide, "xMunFim") + QStringLiteral(" - ") + at(ide, "UFFim"));
    y += 8;
    if (at(ide, "tpEmis") != QLatin1String("1")) {
        sh.text(X0, y + 0.5, W, set.FraseContingencia, 8, true, HAlign::Center);
        y += 5;
    }
    // Parties go in pairs: the left block starts at the same y as the right one and its result is
    // dropped, since only the right one's moves the position down.
    partyBlock(sh, QStringLiteral("REMETENTE"), node(d.inf, "rem"), "enderReme", X0, y, 100);
    y = partyBlock(sh, QStringLiteral("DESTINATÁRIO"), node(d.inf, "dest"), "enderDest", X0 + 100, y, 100);
    partyBlock(sh, QStringLiteral("EXPEDIDOR"), node(d.inf, "exped"), "enderExped", X0, y, 100);
    y = partyBlock(sh, QStringLiteral("RECEBEDOR"), node(d.inf, "receb"), "enderReceb", X0 + 100, y, 100);
    // The taker: one of the parties by its number, or its own block.
    const xml::Element* taker = node(d.inf, "ide/toma4");
    const char* takerEnder = "enderToma";
    if (!taker) {
        static const char* const parties[] = {"rem", "exped", "receb", "dest"};
        // Each party names its address element differently, so this table must keep the same order
        // as parties. Index 1, for instance, gives exped together with enderExped.
        static const char* const enders[] = {"enderReme", "enderExped", "enderReceb", "enderDest"};
        const int t = std::clamp(at(ide, "toma3/toma").toInt(), 0, 3);
        taker = node(d.inf, parties[t]);
        takerEnder = enders[t];
    }
    y = partyBlock(sh, QStringLiteral("TOMADOR DO SERVIÇO"), taker, takerEnder, X0, y, W);
    const xml::Element* carga = node(d.inf, "infCTeNorm/infCarga");
    sh.field(X0, y, 90, 8, QStringLiteral("PRODUTO PREDOMINANTE"), at(carga, "proPred"));
    sh.field(X0 + 90, y, 60, 8, QStringLiteral("OUTRAS CARACTERÍSTICAS DA CARGA"), at(carga, "xOutCat"));
    sh.field(X0 + 150, y, 50, 8, QStringLiteral("VALOR TOTAL DA CARGA"), money(at(carga, "vCarga")), HAlign::Right);
    y += 8;
    const auto quantities = all(carga, "infQ");
    // Four boxes of 50 fill the width of 200, so a fifth quantity and later ones are not printed.
    // The row takes up height only when there is at least one quantity.
    for (std::size_t i = 0; i < quantities.size() && i < 4; ++i)
        sh.field(X0 + double(i) * 50, y, 50, 8, at(quantities[i], "tpMed"), money(at(quantities[i], "qCarga"), 4),
                 HAlign::Right);
    if (!quantities.empty())
        y += 8;
    sh.title(X0, y + 0.5, QStringLiteral("COMPONENTES DO VALOR DA PRESTAÇÃO DO SERVIÇO"));
    y += 3.5;
    const auto comps = all(node(d.inf, "vPrest"), "Comp");
    const double cw = W / 5;
    // Five columns of 40: the first three hold components and the last two are kept for the
    // totals. Components past the third are not listed; the total is read from vTPrest and is not
    // a sum of the boxes shown.
    for (std::size_t i = 0; i < comps.size() && i < 3; ++i)
        sh.field(X0 + double(i) * cw, y, cw, 8, at(comps[i], "xNome"), money(at(comps[i], "vComp")), HAlign::Right);
    sh.field(X0 + 3 * cw, y, cw, 8, QStringLiteral("VALOR TOTAL DO SERVIÇO"), money(at(d.inf, "vPrest/vTPrest")),
             HAlign::Right, 8, true);
    sh.field(X0 + 4 * cw, y, cw, 8, QStringLiteral("VALOR A RECEBER"), money(at(d.inf, "vPrest/vRec")), HAlign::Right,
             8, true);
    y += 8;
    const xml::Element* icms = node(d.inf, "imp/ICMS");
    // ICMS wraps one group whose element name changes with the tax situation, such as ICMS00 or
    // ICMS45. Taking the first child reads the fields without having to know that name.
    icms = icms ? icms->firstChild() : nullptr;
    sh.title(X0, y + 0.5, QStringLiteral("INFORMAÇÕES RELATIVAS AO IMPOSTO"));
    y += 3.5;
    sh.field(X0, y, 50, 8, QStringLiteral("SITUAÇÃO TRIBUTÁRIA"), at(icms, "CST"));
    sh.field(X0 + 50, y, 50, 8, QStringLiteral("BASE DE CÁLCULO"), money(at(icms, "vBC")), HAlign::Right);
    sh.field(X0 + 100, y, 50, 8, QStringLiteral("ALÍQ ICMS"), money(at(icms, "pICMS")), HAlign::Right);
    sh.field(X0 + 150, y, 50, 8, QStringLiteral("VALOR ICMS"), money(at(icms, "vICMS")), HAlign::Right);
    y += 8;
    sh.title(X0, y + 0.5, QStringLiteral("DOCUMENTOS ORIGINÁRIOS"));
    y += 3.5;
    QStringList docs;
    for (const xml::Element* nfe : all(node(d.inf, "infCTeNorm/infDoc"), "infNFe"))
        docs << QStringLiteral("NF-e ") + keyGroups(at(nfe, "chave"));
    for (const xml::Element* nf : all(node(d.inf, "infCTeNorm/infDoc"), "infNF"))
        docs << QStringLiteral("NF %1/%2").arg(at(nf, "nDoc"), at(nf, "serie"));
    // The box grows with one line per document and never goes below 8. The extra 2 is the padding
    // of 1 above and below the text.
    const double docsHeight = std::max(8.0, double(docs.size()) * sh.lineHeight(6.5) + 2);
    sh.frame(X0, y, W, docsHeight);
    sh.text(X0 + 1, y + 1, W - 2, docs.join(u'\n'), 6.5);
    y += docsHeight;
    sh.title(X0, y + 0.5, QStringLiteral("OBSERVAÇÕES"));
    y += 3.5;
    QStringList obs{at(d.inf, "compl/xObs")};
    for (const xml::Element* o : all(node(d.inf, "compl"), "ObsCont")) {
        const std::string* campo = o->attribute("", "xCampo");
        obs << (campo ? QString::fromStdString(*campo) + QStringLiteral(": ") : QString()) + at(o, "xTexto");
    }
    // An absent xObs or an empty note would otherwise become a blank line when the list is joined,
    // and would take room in the box measured below.
    obs.removeAll(QString());
    // The observations wrap at their box's width on the sheet (the landscape one's is
    // stretched) and keep above the RNTRC field at the sheet's foot: a long text takes a
    // smaller letter, down to 5 points, and past that its last lines are cut at the box.
    const double obsWidth = (model.landscape ? 287.0 : W) - 2;
    // The 5 is the bottom margin and the 8 the RNTRC field. With a quantities row, normal emission
    // and the smallest documents box, y is 162 here, which leaves 122 in portrait and 35 in
    // landscape. The floor of 12 is also the lower bound of the clamp below, and std::clamp
    // requires that its upper bound be no smaller than that.
    const double room = std::max(12.0, (model.landscape ? 210.0 : 297.0) - 5 - 8 - y);
    const QString obsText = obs.join(u'\n');
    double obsPoints = 6.5;
    QStringList obsLines = sh.wrap(obsText, obsWidth, obsPoints);
    // The sizes tried are 6.5, 6, 5.5 and 5. The text is wrapped again at each one because a
    // smaller letter fits more on a line, so both the number of lines and their height shrink.
    while (obsPoints > 5 && double(obsLines.size()) * sh.lineHeight(obsPoints) + 2 > room) {
        obsPoints -= 0.5;
        obsLines = sh.wrap(obsText, obsWidth, obsPoints);
    }
    // The conversion to int rounds down, so a line that would fit only in part is dropped whole.
    // The 2 is the box's padding, counted the same way in the loop above.
    const int obsFit = int((room - 2) / sh.lineHeight(obsPoints));
    if (obsLines.size() > obsFit)
        obsLines = obsLines.mid(0, obsFit);
    const double obsHeight = std::clamp(double(obsLines.size()) * sh.lineHeight(obsPoints) + 2, 12.0, room);
    sh.frame(X0, y, W, obsHeight);
    // The name goes on the item just added, so it has to be set straight after the call, and only
    // if text was drawn. Otherwise back() would be some other item, and that one would escape the
    // stretching.
    if (sh.text(X0 + 1, y + 1, obsWidth, obsLines.join(u'\n'), obsPoints) > 0)
        sh.page().items.back().name = QStringLiteral("observacoes");
    y += obsHeight;
    // Drawn before the landscape pass, so that this field is stretched with the rest of the sheet.
    sh.field(X0, y, 50, 8, QStringLiteral("RNTRC DA EMPRESA"), at(d.inf, "infCTeNorm/infModal/rodo/RNTRC"));
    y += 8;
    if (model.landscape) {
        // Distances from X0 are multiplied by 287 / 200 = 1.435, so x = 105, the middle of the
        // portrait sheet, lands on 148.5, the middle of the landscape one. Heights and letter
        // sizes stay as they are. The key's bars go from 64 to 91.84, still under the 110 that
        // keyBlock allows.
        const double stretch = 287.0 / W;
        for (report::PageItem& item : sh.page().items) {
            const double left = X0 + (item.rect.left() - X0) * stretch;
            if (item.name == QLatin1String("observacoes"))
                continue;  // already wrapped at the landscape box's width
            // The item moves without widening. Its left edge at 176 goes to about 250.39, plus
            // half of the width not gained, 28 x 0.435 / 2 = 6.09. Its centre is then about
            // 270.48, the same as that of its stretched frame.
            if (item.name == QLatin1String("qrcode")) {
                // A QR code stays square, in the middle of its stretched box.
                item.rect.moveLeft(left + item.rect.width() * (stretch - 1) / 2);
                continue;
            }
            item.rect.setRight(X0 + (item.rect.right() - X0) * stretch);
            item.rect.setLeft(left);
        }
    }
    // The mark is placed after the stretching loop, which therefore does not move it. The upper
    // limits keep it on the page when the content reaches far down.
    if (at(ide, "tpAmb") == QLatin1String("2"))
        sh.watermark(set.FraseHomologacao, std::min(y + 10, model.landscape ? 180.0 : 250.0));
    return sh.document();
}

// The cancellation or closing the kit holds for the manifest, as the mark to print.
QString manifestMark(const QString& folder, const QString& key)
{
    // The order decides: a manifest with both events on file is marked CANCELADO, because the
    // first file that qualifies returns at once.
    const struct {
        const char* suffix;
        const char* mark;
    } events[] = {{"-caneve.xml", "CANCELADO"}, {"-enceve.xml", "ENCERRADO"}};
    for (const auto& e : events) {
        // The folder is joined to the key with nothing in between, so it has to end with a
        // separator.
        QFile f(folder + key + QLatin1String(e.suffix));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        try {
            const QByteArray bytes = f.readAll();
            const xml::Document doc = xml::Document::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
            const xml::Element* ret = findDeep(doc.root(), "retEventoMDFe");
            const QString stat = at(ret, "infEvento/cStat");
            // The file's name is not enough: the answer inside must be for this same key and carry
            // one of these two statuses. A file with another status is passed over and the next
            // kind of event is tried.
            if (at(ret, "infEvento/chMDFe") == key && (stat == QLatin1String("135") || stat == QLatin1String("136")))
                return QString::fromLatin1(e.mark);
        } catch (const xml::Error&) {
            // A damaged event file marks nothing.
        }
    }
    return {};
}

report::Document damdfe(const QString& xmlText, const DAMDFESettings& set, const QString& eventsFolder)
{
    const xml::Document doc = parseXml(xmlText, QStringLiteral("do MDF-e"));
    const Doc d = documentOf(doc, "mdfeProc", "MDFe", "infMDFe", "protMDFe", "infMDFeSupl", QStringLiteral("MDF-e"));
    const xml::Element* ide = node(d.inf, "ide");
    Sheet sh(QStringLiteral("DAMDFE ") + d.key, QSizeF(210, 297));
    double y = 5;
    issuerBlock(sh, node(d.inf, "emit"), set.LogotipoEmitente, X0, y, 160, 27);
    // The QR code's box is 40 high, which spans the issuer's block of 27 and the title row of 13
    // beside it. A change to either of those needs a change here.
    sh.frame(X0 + 160, y, 40, 40);
    sh.barcode(report::BarCodeType::QrCode, at(d.supl, "qrCodMDFe"), QRectF(X0 + 161, y + 1, 38, 38),
               QStringLiteral("qrcode"));
    y += 27;
    sh.frame(X0, y, 160, 13);
    sh.text(X0, y + 1, 160, QStringLiteral("DAMDFE"), 11, true, HAlign::Center);
    sh.text(X0, y + 6, 160, QStringLiteral("Documento Auxiliar de Manifesto Eletrônico de Documentos Fiscais"), 7,
            false, HAlign::Center);
    y += 13;
    keyBlock(sh, d.key, protocolOf(d.prot), X0, y, W);
    y += 27;
    const double w = W / 7;
    // Values and captions are matched by position, and the loop and the column width both use the
    // count of 7. A new column has to be added in all four places.
    const QString values[] = {at(ide, "mod"), at(ide, "serie"), at(ide, "nMDF"), QStringLiteral("1/1"),
                              dateTime(at(ide, "dhEmi")), at(ide, "UFIni"), at(ide, "UFFim")};
    const char* const captions[] = {"MODELO", "SÉRIE", "NÚMERO", "FL", "DATA E HORA DE EMISSÃO", "UF CARREG",
                                    "UF DESCARREG"};
    for (int i = 0; i < 7; ++i)
        sh.field(X0 + i * w, y, w, 8, QString::fromUtf8(captions[i]), values[i], HAlign::Center, 7.5, true);
    y += 8;
    if (at(ide, "tpEmis") != QLatin1String("1")) {
        sh.text(X0, y + 0.5, W, set.FraseContingencia, 8, true, HAlign::Center);
        y += 5;
    }
    sh.title(X0, y + 0.5, QStringLiteral("MODAL RODOVIÁRIO DE CARGA"));
    y += 3.5;
    const xml::Element* tot = node(d.inf, "tot");
    // KG is the answer for anything but "02", an empty unit included.
    const QString unit = at(tot, "cUnid") == QLatin1String("02") ? QStringLiteral("TON") : QStringLiteral("KG");
    sh.field(X0, y, 40, 8, QStringLiteral("QTDE CT-E"), at(tot, "qCTe"), HAlign::Center);
    sh.field(X0 + 40, y, 40, 8, QStringLiteral("QTDE NF-E"), at(tot, "qNFe"), HAlign::Center);
    sh.field(X0 + 80, y, 60, 8, QStringLiteral("PESO TOTAL (") + unit + u')', money(at(tot, "qCarga"), 4),
             HAlign::Right);
    sh.field(X0 + 140, y, 60, 8, QStringLiteral("VALOR DA CARGA"), money(at(tot, "vCarga")), HAlign::Right);
    y += 8;
    const xml::Element* rodo = node(d.inf, "infModal/rodo");
    QStringList vehicles;
    // The tractor comes before the trailers. The RNTRC belongs to the manifest's road data and not
    // to a vehicle, so the same number is repeated on each line.
    for (const char* kind : {"veicTracao", "veicReboque"})
        for (const xml::Element* v : all(rodo, kind))
            vehicles << at(v, "placa") + QStringLiteral("  RNTRC ") + at(rodo, "infANTT/RNTRC");
    QStringList drivers;
    for (const xml::Element* c : all(node(rodo, "veicTracao"), "condutor"))
        drivers << cnpjCpf(at(c, "CPF")) + QStringLiteral("  ") + at(c, "xNome");
    // The longer of the two lists sets the height of both boxes, so they end level. The extra 4
    // leaves room for the caption, and 10 is the least height.
    const double vh = std::max(10.0, double(std::max(vehicles.size(), drivers.size())) * sh.lineHeight(7) + 4);
    sh.field(X0, y, 100, vh, QStringLiteral("VEÍCULO (PLACA / RNTRC)"), vehicles.join(u'\n'), HAlign::Left, 7);
    sh.field(X0 + 100, y, 100, vh, QStringLiteral("CONDUTOR (CPF / NOME)"), drivers.join(u'\n'), HAlign::Left, 7);
    y += vh;
    if (set.ImprimirComposicaoCarga) {
        QStringList docs;
        // Documents are grouped by unloading town, with the CT-es of a town before its NF-es, and
        // the town's name is repeated on each line.
        for (const xml::Element* mun : all(node(d.inf, "infDoc"), "infMunDescarga")) {
            for (const xml::Element* c : all(mun, "infCTe"))
                docs << QStringLiteral("CT-e ") + keyGroups(at(c, "chCTe")) + QStringLiteral("  ") + at(mun, "xMunDescarga");
            for (const xml::Element* n : all(mun, "infNFe"))
                docs << QStringLiteral("NF-e ") + keyGroups(at(n, "chNFe")) + QStringLiteral("  ") + at(mun, "xMunDescarga");
        }
        const double dh = std::max(8.0, double(docs.size()) * sh.lineHeight(6.5) + 4);
        sh.field(X0, y, W, dh, QStringLiteral("COMPOSIÇÃO DA CARGA"), docs.join(u'\n'), HAlign::Left, 6.5);
        y += dh;
    }
    if (set.ImprimirUFsPercurso) {
        // The route is the loading state, the states in between and the unloading state, as in "SP
        // - MG - BA". With no infPercurso just the two ends are printed.
        QStringList ufs{at(ide, "UFIni")};
        for (const xml::Element* p : all(ide, "infPercurso"))
            ufs << at(p, "UFPer");
        ufs << at(ide, "UFFim");
        sh.field(X0, y, W, 8, QStringLiteral("UFs DE PERCURSO"), ufs.join(QStringLiteral(" - ")));
        y += 8;
    }
    QString obs = at(d.inf, "infAdic/infCpl");
    // QString::replace with an empty search text would insert a line break around every character,
    // hence the test. The replacement has to come before the box is measured, because each new
    // break adds a line: with ";" as delimiter, "a;b" takes two.
    if (!set.LineDelimiter.isEmpty())
        obs.replace(set.LineDelimiter, QStringLiteral("\n"));
    const double oh = std::max(14.0, double(sh.wrap(obs, W - 2, 7).size()) * sh.lineHeight(7) + 4);
    sh.field(X0, y, W, oh, QStringLiteral("OBSERVAÇÕES"), obs, HAlign::Left, 7);
    y += oh;
    const QString mark = manifestMark(eventsFolder, d.key);
    if (!mark.isEmpty())
        sh.watermark(mark, 150);
    // When a cancellation or closing mark already stands at 150, this phrase goes to 170 so that
    // both can be read.
    if (at(ide, "tpAmb") == QLatin1String("2"))
        sh.watermark(set.FraseHomologacao, mark.isEmpty() ? 150 : 170);
    return sh.document();
}

// The letter's XML: the text itself, or the file it was saved to.
QString letterText(const QString& arg)
{
    const QString t = arg.trimmed();
    // Text starting with "<" is taken as XML and never looked up on disk. Other text counts as a
    // path only if such a file exists; if it does not, or cannot be opened, the argument is
    // returned unchanged for the parser to judge.
    if (!t.isEmpty() && !t.startsWith(u'<') && QFileInfo(t).isFile()) {
        QFile f(t);
        if (f.open(QIODevice::ReadOnly))
            return QString::fromUtf8(f.readAll());
    }
    return arg;
}

report::Document letter(const QString& xmlText, const QString& notesFolder, const QString& logo)
{
    const xml::Document doc = parseXml(letterText(xmlText), QStringLiteral("da carta de correção"));
    const xml::Element* root = doc.root();
    // Accepts the event together with its answer, or the bare event. Another root leaves ev null,
    // which the next check turns into the same error as an event of a different type.
    const xml::Element* ev = root->name() == "procEventoNFe" ? node(root, "evento/infEvento")
                             : root->name() == "evento"      ? node(root, "infEvento")
                                                             : nullptr;
    if (!ev || at(ev, "tpEvento") != QLatin1String("110110"))
        throw KitError(QStringLiteral("XML informado não é uma carta de correção da NF-e."));
    const xml::Element* ret = node(root, "retEvento/infEvento");
    const QString key = at(ev, "chNFe");
    // The issuer's name from the note when the kit holds it.
    QString issuerName;
    // Building the QFile opens nothing; the empty folder is ruled out before open() is tried. A
    // note that is missing or cannot be parsed leaves issuerName empty, and the heading then goes
    // without that line.
    QFile note(notesFolder + key + QStringLiteral("-nfe.xml"));
    if (!notesFolder.isEmpty() && note.open(QIODevice::ReadOnly)) {
        try {
            const QByteArray bytes = note.readAll();
            const xml::Document n = xml::Document::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
            issuerName = at(findDeep(n.root(), "emit"), "xNome");
        } catch (const xml::Error&) {
        }
    }
    Sheet sh(QStringLiteral("CC-e ") + key, QSizeF(210, 297));
    double y = 5;
    sh.frame(X0, y, W, 27);
    const bool hasLogo = QFileInfo(logo).isFile();
    if (hasLogo)
        sh.logo(logo, QRectF(X0 + 1, y + 1, 25, 25));
    // The width on each line below is what remains up to 1 mm from the frame's right edge: 172
    // with a logo and 198 without.
    const double tx = hasLogo ? X0 + 27 : X0 + 1;
    double ty = y + 2;
    ty += sh.text(tx, ty, X0 + W - tx - 1, QStringLiteral("CARTA DE CORREÇÃO ELETRÔNICA"), 12, true, HAlign::Center);
    if (!issuerName.isEmpty())
        ty += sh.text(tx, ty, X0 + W - tx - 1, issuerName, 9, true, HAlign::Center);
    sh.text(tx, ty, X0 + W - tx - 1, QStringLiteral("CNPJ/CPF: ") + cnpjCpf(at(ev, "CNPJ") + at(ev, "CPF")), 8, false,
            HAlign::Center);
    y += 29;
    sh.frame(X0, y, W, 13);
    sh.barcode(report::BarCodeType::Code128C, key, QRectF(X0 + 40, y + 1, W - 80, 11), QStringLiteral("chave"));
    y += 13;
    sh.field(X0, y, W, 8, QStringLiteral("CHAVE DE ACESSO DA NF-E"), keyGroups(key), HAlign::Center, 9, true);
    y += 8;
    sh.field(X0, y, 40, 8, QStringLiteral("SEQUÊNCIA DO EVENTO"), at(ev, "nSeqEvento"), HAlign::Center);
    sh.field(X0 + 40, y, 50, 8, QStringLiteral("DATA DO EVENTO"), dateTime(at(ev, "dhEvento")), HAlign::Center);
    sh.field(X0 + 90, y, 55, 8, QStringLiteral("PROTOCOLO"), at(ret, "nProt"), HAlign::Center);
    sh.field(X0 + 145, y, 55, 8, QStringLiteral("DATA DO REGISTRO"), dateTime(at(ret, "dhRegEvento")),
             HAlign::Center);
    y += 8;
    // The status row is printed only when the answer has a reason text; otherwise the rows below
    // move up by 8.
    if (!at(ret, "xMotivo").isEmpty()) {
        sh.field(X0, y, W, 8, QStringLiteral("SITUAÇÃO"), at(ret, "cStat") + QStringLiteral(" - ") + at(ret, "xMotivo"));
        y += 8;
    }
    y += 2;
    const QString correction = at(ev, "detEvento/xCorrecao");
    // The text is measured at the same 9 points it is drawn with, so the two numbers must change
    // together. It is wrapped at 196, a little narrower than the box, and the extra 8 covers the
    // caption and padding; a short correction still gets a box of 40.
    const double ch = std::max(40.0, double(sh.wrap(correction, W - 4, 9).size()) * sh.lineHeight(9) + 8);
    sh.field(X0, y, W, ch, QStringLiteral("CORREÇÃO"), correction, HAlign::Left, 9);
    y += ch + 2;
    const QString use = at(ev, "detEvento/xCondUso");
    const double uh = double(sh.wrap(use, W - 4, 7).size()) * sh.lineHeight(7) + 6;
    sh.field(X0, y, W, uh, QStringLiteral("CONDIÇÕES DE USO"), use, HAlign::Left, 7);
    if (at(ev, "tpAmb") == QLatin1String("2"))
        sh.watermark(QStringLiteral("SEM VALOR FISCAL"), 200);
    return sh.document();
}

} // namespace

void KitCTe::ExportarDACTEParaPDF(const QString& aXML, const QString& ArquivoRtm, const QString& FileName,
                                  int aFormataExportacao)
{
    // The format is checked before the XML is parsed or a page drawn.
    requirePdfFormat(aFormataExportacao);
    // Inside the class DacteSettings is the kit's member holding the settings, while in the
    // functions above the same word is the type.
    writePdf(dacte(aXML, DacteSettings, modelOf(ArquivoRtm)), FileName);
}

void KitCTe::ImprimirDACTE(const QString& aXML, const QString& ArquivoRtm, const QString& aImpressora)
{
    // The number of copies comes from the settings, not from the caller.
    print(dacte(aXML, DacteSettings, modelOf(ArquivoRtm)), aImpressora, DacteSettings.QtdeCopias);
}

bool KitCTe::EnviarConhecimentoTomadorAnexos(const QString& aCaminhoXML, const QString& aCaminhoPDF,
                                             const QString& aAnexos)
{
    // Paths made of blanks alone are refused as well. The function has no false result: it returns
    // true or leaves by an exception.
    if (aCaminhoXML.trimmed().isEmpty() || aCaminhoPDF.trimmed().isEmpty())
        throw KitError(QStringLiteral("Arquivos do XML e do PDF do CT-e devem ser informados."));
    sendMail(QStringList{aCaminhoXML, aCaminhoPDF} + fileList(aAnexos));
    return true;
}

void KitMDFe::ExportarMDFe(const QString& aXML, const QString& aArquivoRtm, int aFormato, const QString& aArquivo)
{
    (void)aArquivoRtm;
    requirePdfFormat(aFormato);
    // The folder is where manifestMark looks for event files. It is passed empty when
    // m_xmlDestinatario is off. The template's name is ignored because the DAMDFE has a single
    // layout.
    writePdf(damdfe(aXML, DAMDFESettings, m_xmlDestinatario ? DiretorioXmlDestinatario() : QString()), aArquivo);
}

void KitMDFe::ImprimirMDFe(const QString& aXML, const QString& aArquivoRtm, const QString& aImpressora)
{
    (void)aArquivoRtm;
    print(damdfe(aXML, DAMDFESettings, m_xmlDestinatario ? DiretorioXmlDestinatario() : QString()), aImpressora,
          DAMDFESettings.QtdeCopias);
}

void KitMDFe::EnviaEmailXMLMDFe(const QString& aArquivoXML, const QString& aOutros, const QString& aEmailDestinatario)
{
    if (aArquivoXML.trimmed().isEmpty())
        throw KitError(QStringLiteral("Arquivo do XML do MDF-e deve ser informado."));
    // sendMail is given just the attachments, so another recipient has to be put into the shared
    // EmailSettings for the time of the call. The old value is copied first and put back on both
    // ways out.
    const QString previous = EmailSettings.EmailDestinatario;
    // A blank recipient keeps the one already configured.
    if (!aEmailDestinatario.trimmed().isEmpty())
        EmailSettings.EmailDestinatario = aEmailDestinatario;
    try {
        sendMail(QStringList{aArquivoXML} + fileList(aOutros));
    } catch (...) {
        // Restored before rethrowing, or a failed mail would leave this recipient in place for the
        // ones sent later. The bare throw passes on the original exception with its type.
        EmailSettings.EmailDestinatario = previous;
        throw;
    }
    EmailSettings.EmailDestinatario = previous;
}

void KitNFe::ExportarCCe(const QString& aXmlCCe, const QString& aSalvarComo)
{
    // An empty folder tells letter not to look for the note, and the sheet then shows no issuer's
    // name. The logo is the one set for the DANFE.
    writePdf(letter(aXmlCCe, m_xmlDestinatario ? DiretorioXmlDestinatario() : QString(), DanfeSettings.LogotipoEmitente),
             aSalvarComo);
}

void KitNFe::ImprimirCCe(const QString& aXmlCCe, const QString& aImpressora)
{
    // One copy is printed, a fixed number here and not a setting as for the DACTE and the DAMDFE.
    print(letter(aXmlCCe, m_xmlDestinatario ? DiretorioXmlDestinatario() : QString(), DanfeSettings.LogotipoEmitente),
          aImpressora, 1);
}

} // namespace talvo::fiscalkit
