/*
 * Judges the XML text of an NF-e, CT-e or MDF-e and returns the first refusal found, a code with
 * its reason, or a default Refusal when no rule objects. checkDocument parses the text and chooses
 * the check by the root's name; each check runs the shared rules for key, issuer, parties and
 * emission time along with its own. The order of the rules matters, as it decides which code a
 * document with several faults gets. Absent elements read as null or empty text all the way
 * through, so most rules need no test for presence. Nothing is kept between calls, but the result
 * also depends on the current time.
 */
#include "tests/support/faketax/AuthorityRules.h"

#include "platform/xml/Xml.h"

#include <QDateTime>
#include <QString>

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace talvo::test {

namespace {

// Goes down one child name per step. A null start or a missing step gives null, so results can be
// passed on to another at or textAt untested.
const xml::Element* at(const xml::Element* e, std::initializer_list<std::string_view> path)
{
    for (std::string_view name : path) {
        if (!e)
            return nullptr;
        e = e->childNamed(name);
    }
    return e;
}

// An absent element and an empty one both give an empty string; rules that must tell them apart
// use at.
std::string textAt(const xml::Element* e, std::initializer_list<std::string_view> path)
{
    const xml::Element* f = at(e, path);
    return f ? f->text() : std::string();
}

// Amounts in cents; the totals and the items carry two decimals.
long long cents(const std::string& value)
{
    // Rounds instead of cutting, since 1.15 * 100.0 falls just below 115 in binary and would
    // become 114. An absent amount counts as 0.
    return value.empty() ? 0 : std::llround(std::strtod(value.c_str(), nullptr) * 100.0);
}

// Weights run 2 to 9 from the right and start again at 2. For "12" the sum is 2*2 + 1*3 = 7, so
// the digit is 11 - 7 = 4; a rest of 0 or 1 gives 0.
int mod11(std::string_view text)
{
    int sum = 0, weight = 2;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        // Letters count by their distance from '0' in ASCII, so 'A' is worth 17. Callers let
        // through digits and capitals only, or a sum would mean nothing.
        sum += (*it - '0') * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpperAlnum(char c) { return isDigit(c) || (c >= 'A' && c <= 'Z'); }

Refusal refuse(const char* cStat, const char* reason) { return Refusal{cStat, reason}; }

// The issuer's CNPJ, or its CPF as the key carries it (three zeros before).
std::string issuerOfKey(const xml::Element* issuer)
{
    // The CNPJ wins if both are there. With neither, the empty result is padded to zeros in
    // checkKey.
    const std::string cnpj = textAt(issuer, {"CNPJ"});
    if (!cnpj.empty())
        return cnpj;
    const std::string cpf = textAt(issuer, {"CPF"});
    return cpf.empty() ? std::string() : "000" + cpf;
}

// "7" at width 3 becomes "007". A longer value is not cut, so a key built from it grows too long
// and matches nothing.
std::string padded(const std::string& value, std::size_t width)
{
    return value.size() >= width ? value : std::string(width - value.size(), '0') + value;
}

// Tests the shape before the digit, because key[43] exists only at full length and mod11 expects
// digits and capitals. Letters may stand at positions 6 to 17, the first twelve of the issuer's
// number; what surrounds them is numeric.
bool soundKey(const std::string& key)
{
    bool shape = key.size() == 44;
    for (std::size_t i = 0; shape && i < key.size(); ++i)
        shape = i >= 6 && i < 18 ? isUpperAlnum(key[i]) : isDigit(key[i]);
    return shape && keyDigit(std::string_view(key).substr(0, 43)) == key[43] - '0';
}

// The authority takes an issuer's clock a few minutes ahead of its own; later than that, the
// emission is in the future. The instant is the one the time names in its zone.
constexpr qint64 ClockToleranceSecs = 5 * 60;

// Compares instants, not clock faces: 10:00-03:00 is the same as 13:00Z. Exactly five minutes
// ahead still passes, and a missing or unreadable time is not counted as ahead.
bool emittedAhead(const xml::Element* ide)
{
    const QDateTime at = QDateTime::fromString(QString::fromStdString(textAt(ide, {"dhEmi"})), Qt::ISODate);
    return at.isValid() && at.toSecsSinceEpoch() > QDateTime::currentSecsSinceEpoch() + ClockToleranceSecs;
}

// Every key named name anywhere below e, the first one whose digit is wrong.
const xml::Element* wrongKeyBelow(const xml::Element* e, std::string_view name)
{
    // Searches depth first in document order and does not test e itself. An element of that name
    // with empty text counts as wrong. The pointer returned belongs to the parsed document and is
    // good only while that lives.
    if (!e)
        return nullptr;
    for (const xml::Element* c : e->children()) {
        if (c->name() == name && !soundKey(c->text()))
            return c;
        if (const xml::Element* d = wrongKeyBelow(c, name))
            return d;
    }
    return nullptr;
}

// The key's digit, then its parts: cUF, year and month of emission, issuer, model, series,
// number, emission form, code and digit, as ide and issuer give them.
// The codes each kind's table gives a key refused for its digit and for its parts.
struct KeyCodes {
    // The digit pair answers a key that fails soundKey, the parts pair one that differs from the
    // key rebuilt out of the document.
    const char* digitCode;
    const char* digitReason;
    const char* partsCode;
    const char* partsReason;
};

const KeyCodes kNFeKey{"236", "Chave de Acesso com digito verificador invalido", "502",
                       "Erro na Chave de Acesso - Campo Id nao corresponde a concatenacao dos campos correspondentes"};
// CT-e and MDF-e answer with their own codes for the same faults.
const KeyCodes kTransportKey{"253", "Digito Verificador da chave de acesso composta invalido", "227",
                             "Erro na composicao do Campo ID"};

// number, code and digit are the names of elements below ide, such as nNF, cNF and cDV, because
// each kind of document has its own. codes carries the kind's answers.
Refusal checkKey(const std::string& key, const xml::Element* ide, const xml::Element* issuer, const char* number,
                 const char* code, const char* digit, const KeyCodes& codes)
{
    // Length, characters and check digit share this refusal, so an empty key ends here too.
    if (!soundKey(key))
        return refuse(codes.digitCode, codes.digitReason);
    const std::string dhEmi = textAt(ide, {"dhEmi"});
    // From "2024-03-15T10:00:00-03:00" this takes "24" and "03", giving "2403".
    const std::string aamm = dhEmi.size() >= 7 ? dhEmi.substr(2, 2) + dhEmi.substr(5, 2) : std::string();
    // The widths are 2, 4, 14, 2, 3, 9, 1, 8 and 1, together 44. An absent cUF, mod, tpEmis or
    // digit leaves the text short, and the comparison below then fails.
    const std::string expected = textAt(ide, {"cUF"}) + aamm + padded(issuerOfKey(issuer), 14) + textAt(ide, {"mod"})
        + padded(textAt(ide, {"serie"}), 3) + padded(textAt(ide, {number}), 9) + textAt(ide, {"tpEmis"})
        + padded(textAt(ide, {code}), 8) + textAt(ide, {digit});
    if (expected != key)
        return refuse(codes.partsCode, codes.partsReason);
    return {};
}

// The NF-e and CT-e tables name an issuer's CPF the sender's (401); the MDF-e's has its own.
Refusal checkIssuer(const xml::Element* issuer, const char* cpfCode = "401",
                    const char* cpfReason = "CPF do remetente invalido")
{
    // An issuer with neither number passes here; only a number that is present is judged.
    const std::string cnpj = textAt(issuer, {"CNPJ"});
    if (!cnpj.empty() && !validCnpj(cnpj))
        return refuse("207", "CNPJ do emitente invalido");
    const std::string cpf = textAt(issuer, {"CPF"});
    if (!cpf.empty() && !validCpf(cpf))
        return refuse(cpfCode, cpfReason);
    return {};
}

// A party's CNPJ or CPF (the element names given), each refused with its own code.
struct PartyRule {
    // A null cpfCode means the CPF is not looked at. The last two fields name the elements to
    // read, for parties whose numbers are not called CNPJ and CPF.
    const char* cnpjCode;
    const char* cnpjReason;
    const char* cpfCode;
    const char* cpfReason;
    const char* cnpjName = "CNPJ";
    const char* cpfName = "CPF";
};

// An absent party passes, so callers hand over optional groups straight from at. The CNPJ is
// judged before the CPF.
Refusal checkParty(const xml::Element* party, const PartyRule& rule)
{
    if (!party)
        return {};
    // An empty optional number is the schema's concern.
    if (const xml::Element* e = party->childNamed(rule.cnpjName); e && !e->text().empty() && !validCnpj(e->text()))
        return refuse(rule.cnpjCode, rule.cnpjReason);
    if (rule.cpfCode)
        if (const xml::Element* e = party->childNamed(rule.cpfName); e && !e->text().empty() && !validCpf(e->text()))
            return refuse(rule.cpfCode, rule.cpfReason);
    return {};
}

// Every child of parent named name (autXML, seg, condutor ...) checked by the rule.
Refusal checkEach(const xml::Element* parent, std::string_view name, const PartyRule& rule)
{
    // Looks at direct children only and stops at the first one refused.
    if (!parent)
        return {};
    for (const xml::Element* child : parent->children())
        if (child->name() == name)
            if (Refusal r = checkParty(child, rule); r.refused())
                return r;
    return {};
}

Refusal checkRecipient(const xml::Element* dest)
{
    return checkParty(dest, {"208", "CNPJ do destinatario invalido", "237", "CPF do destinatario invalido"});
}

// No CPF codes, so only the CNPJ is judged. Shared by NF-e and CT-e; the MDF-e check brings its
// own code.
const PartyRule kRespTec{"973", "CNPJ do responsavel tecnico invalido", nullptr, nullptr};

// The amounts sit one level below ICMS, in a group whose name varies, so each child is asked for
// the amount whatever it is called. No ICMS adds 0.
long long sumOfIcms(const xml::Element* icms, std::string_view name)
{
    long long sum = 0;
    if (!icms)
        return 0;
    for (const xml::Element* group : icms->children())
        if (const xml::Element* v = group->childNamed(name))
            sum += cents(v->text());
    return sum;
}

// Identity comes first (key, issuer, parties), then time and referenced keys, then the items, and
// last the totals, which need the sums gathered over all items.
Refusal checkNFe(const xml::Element* inf)
{
    if (!inf)
        return {};
    const xml::Element* ide = at(inf, {"ide"});
    const xml::Element* issuer = at(inf, {"emit"});
    const std::string* id = inf->attribute("", "Id");
    // The Id has three characters before the key. An absent or shorter Id becomes an empty key and
    // is refused with the digit's code.
    if (Refusal r = checkKey(id && id->size() > 3 ? id->substr(3) : std::string(), ide, issuer, "nNF", "cNF", "cDV", kNFeKey);
        r.refused())
        return r;
    if (Refusal r = checkIssuer(issuer); r.refused())
        return r;
    if (Refusal r = checkRecipient(at(inf, {"dest"})); r.refused())
        return r;
    if (Refusal r = checkEach(inf, "autXML",
                              {"323", "CNPJ autorizado para download invalido", "325", "CPF autorizado para download invalido"});
        r.refused())
        return r;
    if (Refusal r = checkParty(at(inf, {"infIntermed"}), {"440", "CNPJ do intermediador da transacao invalido", nullptr, nullptr});
        r.refused())
        return r;
    if (Refusal r = checkParty(at(inf, {"infRespTec"}), kRespTec); r.refused())
        return r;
    if (emittedAhead(ide))
        return refuse("703", "Data-Hora de Emissao posterior ao horario de recebimento");
    if (wrongKeyBelow(ide, "refNFe"))
        return refuse("547", "Digito Verificador da Chave de Acesso da NF-e Referenciada invalido");

    const std::string tpNF = textAt(ide, {"tpNF"});
    const std::string idDest = textAt(ide, {"idDest"});
    const xml::Element* tot = at(inf, {"total", "ICMSTot"});
    // Kept in whole cents, so the comparisons with the totals below can be exact.
    long long vProd = 0, vBC = 0, vICMS = 0, vBCST = 0, vST = 0, vFrete = 0;
    for (const xml::Element* det : inf->children()) {
        if (det->name() != "det")
            continue;
        const xml::Element* prod = at(det, {"prod"});
        // Only an explicit "0" keeps an item out of the product total; without indTot it counts.
        if (textAt(prod, {"indTot"}) != "0")
            vProd += cents(textAt(prod, {"vProd"}));
        const xml::Element* icms = at(det, {"imposto", "ICMS"});
        vBC += sumOfIcms(icms, "vBC");
        vICMS += sumOfIcms(icms, "vICMS");
        vBCST += sumOfIcms(icms, "vBCST");
        // The item calls this amount vICMSST, while the total it is compared with is vST.
        vST += sumOfIcms(icms, "vICMSST");
        vFrete += cents(textAt(prod, {"vFrete"}));
        const std::string cfop = textAt(prod, {"CFOP"});
        // The blank stands for a missing CFOP and matches none of the tests below.
        const char first = cfop.empty() ? ' ' : cfop[0];
        // The first digit gives the direction (1 to 3 in, 5 to 7 out) and the reach. CFOP 5102
        // with tpNF 0 is refused with 519; with tpNF 1 and idDest 2 it passes both direction tests
        // and gets 733.
        if (tpNF == "0" && (first == '5' || first == '6' || first == '7'))
            return refuse("519", "CFOP de saida para NF-e de entrada");
        if (tpNF == "1" && (first == '1' || first == '2' || first == '3'))
            return refuse("518", "CFOP de entrada para NF-e de saida");
        if ((first == '1' || first == '5') && idDest != "1")
            return refuse("733", "CFOP de operacao interna e idDest diferente de 1");
        if ((first == '2' || first == '6') && idDest != "2")
            return refuse("732", "CFOP de operacao interestadual e idDest diferente de 2");
        if ((first == '3' || first == '7') && idDest != "3")
            return refuse("731", "CFOP de operacao com Exterior e idDest diferente de 3");
    }
    const std::string ufIssuer = textAt(issuer, {"enderEmit", "UF"});
    const std::string ufDest = textAt(inf, {"dest", "enderDest", "UF"});
    // A recipient without an address, or no recipient at all, skips the state rules.
    if (!ufDest.empty()) {
        // Only an operation with a normal consumer is held to the issuer's state.
        if (idDest == "1" && textAt(ide, {"indFinal"}) == "0" && ufDest != ufIssuer)
            return refuse("773", "Operacao Interna e UF de destino difere da UF do emitente");
        if (idDest == "2" && ufDest == "EX")
            return refuse("771", "Operacao Interestadual e UF de destino com EX");
        if (idDest == "2" && ufDest == ufIssuer)
            return refuse("772", "Operacao Interestadual e UF de destino igual a UF do emitente");
    }

    // An absent total reads as 0, so leaving one out passes only when the items add up to nothing.
    const auto total = [&](const char* name) { return cents(textAt(tot, {name})); };
    if (total("vBC") != vBC)
        return refuse("531", "Total da BC ICMS difere do somatorio dos itens");
    if (total("vICMS") != vICMS)
        return refuse("532", "Total do ICMS difere do somatorio dos itens");
    if (total("vBCST") != vBCST)
        return refuse("533", "Total da BC ICMS-ST difere do somatorio dos itens");
    if (total("vST") != vST)
        return refuse("534", "Total do ICMS-ST difere do somatorio dos itens");
    if (total("vProd") != vProd)
        return refuse("564", "Total do Produto / Servico difere do somatorio dos itens");
    if (total("vFrete") != vFrete)
        return refuse("535", "Total do Frete difere do somatorio dos itens");
    // Lies in ISSQNtot and not in ICMSTot, so total cannot fetch it.
    const long long vServ = cents(textAt(inf, {"total", "ISSQNtot", "vServ"}));
    // Products of 100.00, a discount of 10.00 and freight of 5.00 make 9500 cents, so vNF must be
    // 95.00. With vICMSDeson at 3.00, 92.00 is accepted as well.
    const long long sum = total("vProd") - total("vDesc") + total("vST") + total("vFCPST") + total("vFrete")
        + total("vSeg") + total("vOutro") + total("vII") + total("vIPI") + total("vIPIDevol") + vServ;
    // The relieved ICMS is taken off when the issuer deducts it, and not otherwise.
    if (total("vNF") != sum && total("vNF") != sum - total("vICMSDeson"))
        return refuse("610", "Total da NF difere do somatorio dos Valores compoe o valor Total da NF.");
    return {};
}

// Runs key, issuer, time, CFOP and carried keys before the parties, so a wrong CFOP is reported
// ahead of a wrong sender.
Refusal checkCTe(const xml::Element* inf)
{
    if (!inf)
        return {};
    const xml::Element* ide = at(inf, {"ide"});
    const xml::Element* issuer = at(inf, {"emit"});
    const std::string* id = inf->attribute("", "Id");
    if (Refusal r = checkKey(id && id->size() > 3 ? id->substr(3) : std::string(), ide, issuer, "nCT", "cCT", "cDV", kTransportKey);
        r.refused())
        return r;
    if (Refusal r = checkIssuer(issuer); r.refused())
        return r;
    if (emittedAhead(ide))
        return refuse("212", "Data de emissao CT-e posterior a data de recebimento");
    // The operation's CFOP by where the service starts and ends: in one state, between states, abroad.
    const std::string cfop = textAt(ide, {"CFOP"});
    const std::string ufIni = textAt(ide, {"UFIni"}), ufFim = textAt(ide, {"UFFim"});
    // SP to SP expects '5', SP to RJ '6' and SP to EX '7'. EX is tested first, so it also decides
    // when both ends are EX.
    const char expected = ufFim == "EX" ? '7' : ufIni == ufFim ? '5' : '6';
    if (!cfop.empty() && cfop[0] != expected)
        return refuse("519", "CFOP invalido para operacao");
    // Without infCTeNorm or infDoc the path gives null, and nothing is refused.
    if (wrongKeyBelow(at(inf, {"infCTeNorm", "infDoc"}), "chave"))
        return refuse("843", "Chave de acesso da NF-e transportada invalida");
    if (Refusal r = checkParty(at(inf, {"rem"}),
                               {"415", "CNPJ do remetente invalido", "416", "CPF do remetente invalido"});
        r.refused())
        return r;
    if (Refusal r = checkParty(at(inf, {"exped"}),
                               {"428", "CNPJ do expedidor invalido", "429", "CPF do expedidor invalido"});
        r.refused())
        return r;
    if (Refusal r = checkParty(at(inf, {"receb"}),
                               {"436", "CNPJ do recebedor invalido", "437", "CPF do recebedor invalido"});
        r.refused())
        return r;
    if (Refusal r = checkRecipient(at(inf, {"dest"})); r.refused())
        return r;
    // This party lies under ide, unlike the others, which are children of inf.
    if (Refusal r = checkParty(at(inf, {"ide", "toma4"}),
                               {"444", "CNPJ do tomador invalido", "445", "CPF do tomador invalido"});
        r.refused())
        return r;
    return checkParty(at(inf, {"infRespTec"}), kRespTec);
}

// The MDF-e table has no code for a wrong insurer's, insurance responsible's or toll supplier's
// number; those are refused as the table's uncatalogued error.
Refusal uncatalogued(const char* what) { return refuse("999", what); }

// Most parties here are optional or repeated, so the rules lean on at giving null and on checkEach
// passing a null parent. Road, truck and toll rules therefore do nothing for a document without
// rodo.
Refusal checkMDFe(const xml::Element* inf)
{
    if (!inf)
        return {};
    const xml::Element* ide = at(inf, {"ide"});
    const xml::Element* issuer = at(inf, {"emit"});
    const std::string* id = inf->attribute("", "Id");
    // Four characters stand before the key here, not three as in the other two kinds.
    if (Refusal r = checkKey(id && id->size() > 4 ? id->substr(4) : std::string(), ide, issuer, "nMDF", "cMDF", "cDV",
                             kTransportKey);
        r.refused())
        return r;
    if (Refusal r = checkIssuer(issuer, "210", "CPF do emitente invalido"); r.refused())
        return r;
    if (emittedAhead(ide))
        return refuse("212", "Data de emissao MDF-e posterior a data de recebimento");
    // The reason quotes the wrong key, which is why the element itself is needed and the text is
    // put together here.
    if (const xml::Element* k = wrongKeyBelow(at(inf, {"infDoc"}), "chNFe"))
        return Refusal{"604", "Chave de acesso da NF-e informada invalida [chNFe:" + k->text() + " Motivo: DV invalido]"};
    if (const xml::Element* k = wrongKeyBelow(at(inf, {"infDoc"}), "chCTe"))
        return Refusal{"603", "Chave de acesso do CT-e informada invalida [chCTe:" + k->text() + " Motivo: DV invalido]"};
    const xml::Element* road = at(inf, {"infModal", "rodo"});
    const xml::Element* antt = at(road, {"infANTT"});
    // Both numbers share one code, but the pair must be given twice: a null CPF code would leave
    // the CPF unchecked.
    const PartyRule contractor{"717", "CNPJ / CPF do contratante do transporte invalido", "717",
                               "CNPJ / CPF do contratante do transporte invalido"};
    if (Refusal r = checkEach(antt, "infContratante", contractor); r.refused())
        return r;
    const PartyRule payer{"727", "CNPJ/CPF do responsavel pelo pagamento do frete invalido.", "727",
                          "CNPJ/CPF do responsavel pelo pagamento do frete invalido."};
    if (Refusal r = checkEach(antt, "infPag", payer); r.refused())
        return r;
    if (const xml::Element* tolls = at(antt, {"valePed"}))
        for (const xml::Element* toll : tolls->children()) {
            if (toll->name() != "disp")
                continue;
            // Only the yes or no of checkParty is used; the refusal returned comes from
            // uncatalogued. The fifth value replaces the element name CNPJ.
            if (checkParty(toll, {"999", "", nullptr, nullptr, "CNPJForn"}).refused())
                return uncatalogued("Erro nao catalogado (CNPJ do fornecedor do vale-pedagio invalido)");
            // The payer's numbers are siblings of the supplier's in the same element, told apart
            // only by name.
            if (checkParty(toll, {"999", "", "999", "", "CNPJPg", "CPFPg"}).refused())
                return uncatalogued("Erro nao catalogado (CNPJ/CPF do responsavel pelo pagamento do vale-pedagio invalido)");
        }
    const xml::Element* truck = at(road, {"veicTracao"});
    // The table's code for a driver's CPF is the driver inclusion event's.
    if (Refusal r = checkEach(truck, "condutor", {"645", "CPF do condutor invalido", "645", "CPF do condutor invalido"});
        r.refused())
        return r;
    if (Refusal r = checkParty(at(truck, {"prop"}),
                               {"718", "CNPJ / CPF do proprietario do veiculo de tracao invalido", "718",
                                "CNPJ / CPF do proprietario do veiculo de tracao invalido"});
        r.refused())
        return r;
    // There may be several trailers, each with its own owner; one without prop passes.
    if (road)
        for (const xml::Element* trailer : road->children())
            if (trailer->name() == "veicReboque")
                if (Refusal r = checkParty(at(trailer, {"prop"}),
                                           {"719", "CNPJ / CPF do proprietario do veiculo reboque invalido", "719",
                                            "CNPJ / CPF do proprietario do veiculo reboque invalido"});
                    r.refused())
                    return r;
    for (const xml::Element* seg : inf->children()) {
        if (seg->name() != "seg")
            continue;
        // One seg holds both the responsible party and the insurer. The insurer gets no CPF code,
        // so only its CNPJ is judged.
        if (checkParty(at(seg, {"infResp"}), {"999", "", "999", ""}).refused())
            return uncatalogued("Erro nao catalogado (CNPJ/CPF do responsavel pelo seguro invalido)");
        if (checkParty(at(seg, {"infSeg"}), {"999", "", nullptr, nullptr}).refused())
            return uncatalogued("Erro nao catalogado (CNPJ da seguradora invalido)");
    }
    if (Refusal r = checkEach(inf, "autXML",
                              {"660", "CNPJ autorizado para download invalido", "661", "CPF autorizado para download invalido"});
        r.refused())
        return r;
    return checkParty(at(inf, {"infRespTec"}),
                      {"713", "CNPJ do desenvolvedor do sistema invalido (zerado ou digito invalido)", nullptr, nullptr});
}

} // namespace

// Expects the key without its last character; mod11 takes any length, so a full key would give a
// meaningless digit and no error.
int keyDigit(std::string_view first43)
{
    return mod11(first43);
}

// Takes the bare fourteen characters, without punctuation: twelve digits or capitals, then two
// check digits. The second digit is computed over thirteen characters, the first check digit
// included. For "112223330001" the weighted sum is 102, the rest 3 and the first digit 8.
bool validCnpj(std::string_view cnpj)
{
    // The length is tested first, as positions 12 and 13 are read in the same condition.
    if (cnpj.size() != 14 || !isDigit(cnpj[12]) || !isDigit(cnpj[13]))
        return false;
    for (std::size_t i = 0; i < 12; ++i)
        if (!isUpperAlnum(cnpj[i]))
            return false;
    return mod11(cnpj.substr(0, 12)) == cnpj[12] - '0' && mod11(cnpj.substr(0, 13)) == cnpj[13] - '0';
}

bool validCpf(std::string_view cpf)
{
    if (cpf.size() != 11)
        return false;
    for (char c : cpf)
        if (!isDigit(c))
            return false;
    // Eleven equal digits satisfy the arithmetic below, so they have to be turned away here.
    if (cpf.find_first_not_of(cpf[0]) == std::string_view::npos)
        return false;
    // Computes the digit that follows the first n, with weights from n + 1 down to 2. For
    // "123456789" the sum is 210 and 2100 % 11 is 10, which counts as 0; for "1234567890" the sum
    // is 255 and the digit 9, so 12345678909 is valid.
    const auto digit = [&](std::size_t n) {
        int sum = 0;
        for (std::size_t i = 0; i < n; ++i)
            sum += (cpf[i] - '0') * int(n + 1 - i);
        const int rest = sum * 10 % 11;
        return rest == 10 ? 0 : rest;
    };
    return digit(9) == cpf[9] - '0' && digit(10) == cpf[10] - '0';
}

// The elements handed to the checks belong to doc, which lives until the result is ready.
Refusal checkDocument(const std::string& text)
{
    const xml::Document doc = xml::Document::parse(text);
    const xml::Element* root = doc.root();
    // Text that yields no root element is answered as a schema failure.
    if (!root)
        return refuse("225", "Falha no Schema XML");
    if (root->name() == "NFe")
        return checkNFe(at(root, {"infNFe"}));
    if (root->name() == "CTe")
        return checkCTe(at(root, {"infCte"}));
    if (root->name() == "MDFe")
        return checkMDFe(at(root, {"infMDFe"}));
    // A root of another name is not judged and gets no refusal.
    return {};
}

} // namespace talvo::test
