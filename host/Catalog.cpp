/*
 * Builds the sorted list of what the host's main window can open, and the texts the menus show for
 * it. buildCatalog gathers the host's own windows first, then loads the plug-ins and turns their
 * exported names into entries. areaOf files an entry under an area by the start of its name, and
 * the order of catalogAreas then decides the sort. printPlace splits a print entry point's name
 * into a plant or bank and a document caption. A new family of names needs a row in the prefix
 * tables.
 */
#include "host/Catalog.h"

#include "host/BusinessWindows.h"
#include "host/Host.h"
#include "host/Printing.h"

#include "platform/ui/Guard.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace talvo::host {

namespace {

// These texts are the area's key as well as its wording: buildCatalog finds an area's position by
// comparing strings, so rules() and catalogAreas() must share the same constants.
const QString kFaturamento = QStringLiteral("Faturamento");
const QString kAvulsas = QStringLiteral("Notas avulsas");
const QString kDocumentos = QStringLiteral("Documentos eletrônicos");
const QString kReceber = QStringLiteral("Contas a receber");
const QString kPagar = QStringLiteral("Contas a pagar");
const QString kManutencao = QStringLiteral("Manutenção de notas");
const QString kLayouts = QStringLiteral("Layouts e impressões");
const QString kOutros = QStringLiteral("Outros");

// Name prefixes and the area they belong to; the first match wins, so the longer
// prefixes of a family come first.
const std::vector<std::pair<QString, QString>>& rules()
{
    // Filled on the first call and shared by reference afterwards. Prefixes are matched with their
    // case, which is why ex_impressao and Ex_Impressao have a row each.
    static const std::vector<std::pair<QString, QString>> all = {
        {"ex_nota_avulsa", kAvulsas},
        {"TF_Nota_Avulsa", kAvulsas},
        {"Ex_F_NotasFiscais", kManutencao},
        {"TF_NotasFiscais", kManutencao},
        {"TF_Carta", kManutencao},
        {"TF_eDoc", kDocumentos},
        {"TF_ImprimeDocumento", kDocumentos},
        {"TF_Inutilizacao", kDocumentos},
        {"TF_NFe", kDocumentos},
        {"TF_CTe", kDocumentos},
        {"TF_MDFe", kDocumentos},
        {"TF_NFSe", kDocumentos},
        {"TF_ControleTipoDocumento", kDocumentos},
        {"TF_Titulo_Receber", kReceber},
        {"TF_GerarParcelasContasReceber", kReceber},
        {"TF_Boleto", kReceber},
        {"TF_MensagemNossoNumero", kReceber},
        {"TF_Instrucao_Titulo", kReceber},
        {"TF_Recebimento_Titulo", kReceber},
        {"TF_Banco", kReceber},
        {"TF_TipoCodBar", kReceber},
        {"TF_Titulo_Pagar", kPagar},
        {"TF_Aprovacao", kPagar},
        {"TF_Pagamento", kPagar},
        {"TF_Layout", kLayouts},
        {"TF_Impressao", kLayouts},
        {"ex_impressao", kLayouts},
        {"Ex_Impressao", kLayouts},
        {"TF_Nota_Faturada", kFaturamento},
        {"TF_Faturamento", kFaturamento},
        {"TF_Frete", kFaturamento},
        {"TF_GerarFrete", kFaturamento},
        {"TF_Manifesto", kFaturamento},
        {"TF_MotivoDevolucao", kFaturamento},
        {"TF_Devolucao", kFaturamento},
        {"TF_Transferencia", kFaturamento},
        {"TF_Receituario", kFaturamento},
        {"TF_Numero_Nota", kFaturamento},
        {"F_Faturamento", kFaturamento},
        {"F_Devolucao", kFaturamento},
        {"F_Devolucao_Nota_Saida", kFaturamento},
        {"F_Historico", kFaturamento},
        {"F_Certificado", kLayouts},
        {"TF_Rel_Nota_Avulsa_Certificado_Inspecao", kLayouts},
        {"TF_IntegracaoMonitoramentoViagens", kDocumentos},
        {"TF_PontoVenda", kDocumentos},
        {"TF_CertificadoInspecao", kLayouts},
        {"TF_CertificadoInspecaoAvulsa", kLayouts},
    };
    return all;
}

std::optional<EntryKind> entryKind(plugin::ExportKind kind)
{
    // Export kinds other than a window or one of the three print kinds give nullopt, and
    // buildCatalog leaves those exports out of the list.
    switch (kind) {
    case plugin::ExportKind::Window: return EntryKind::PluginWindow;
    case plugin::ExportKind::PrintA: return EntryKind::PrintA;
    case plugin::ExportKind::PrintB: return EntryKind::PrintB;
    case plugin::ExportKind::PrintC: return EntryKind::PrintC;
    default: return std::nullopt;
    }
}

} // namespace

QStringList catalogAreas()
{
    // buildCatalog sorts by position in this list. An area used in rules() but missing here would
    // get index -1 and land ahead of the first area.
    return {kFaturamento, kAvulsas, kDocumentos, kReceber, kPagar, kManutencao, kLayouts, kOutros};
}

QString areaOf(const QString& name)
{
    // ex_imprime_boletos_nota_saida_x matches no row of the table, whose rows say ex_impressao,
    // and gets its area from the ex_ test below. That test must stay after the loop: ahead of it,
    // ex_nota_avulsa would land in kLayouts instead of kAvulsas.
    for (const auto& [prefix, area] : rules())
        if (name.startsWith(prefix))
            return area;
    // Print entry points of every family.
    if (name.startsWith(QStringLiteral("ex_"), Qt::CaseInsensitive))
        return kLayouts;
    return kOutros;
}

QStringList contextWindowNames()
{
    return {QStringLiteral("F_Faturamento"), QStringLiteral("F_Devolucao"), QStringLiteral("F_Devolucao_Nota_Saida")};
}

QString kindText(EntryKind kind)
{
    switch (kind) {
    case EntryKind::HostWindow: return QStringLiteral("janela");
    case EntryKind::ContextWindow: return QStringLiteral("janela do host");
    case EntryKind::PluginWindow: return QStringLiteral("janela (ponto de entrada)");
    case EntryKind::PrintA: return QStringLiteral("impressão A (formulário)");
    case EntryKind::PrintB: return QStringLiteral("impressão B (dono e componente)");
    case EntryKind::PrintC: return QStringLiteral("impressão C (consulta e componente)");
    }
    return {};
}

// Works on the name alone, without loading a plug-in. ex_impressao_guia_transito_tremora_vevovo
// leaves tremora_vevovo after its family's start, which gives the plant Tremora and the caption
// "Guia de trânsito (vevovo)".
PrintPlace printPlace(const QString& name)
{
    // The document each family prints, by the start of its names (compared in lower
    // case); the longer starts of a family come first.
    static const std::vector<std::pair<QString, QString>> familias = {
        {"ex_impressao_nota_saida_avulsa_servico_", "Nota de serviço avulsa"},
        {"ex_impressao_nota_saida_", "Nota de saída"},
        {"ex_impressao_nota_avulsa_", "Nota avulsa"},
        {"ex_impressao_nota_devolucao_", "Nota de devolução"},
        {"ex_impressao_duplicata_", "Duplicata"},
        {"ex_impressao_boleto_", "Boleto"},
        {"ex_impressao_certificado_sanitario_avulso_", "Certificado sanitário avulso"},
        {"ex_impressao_certificado_sanitario_", "Certificado sanitário"},
        {"ex_impressao_guia_transito_avulso_", "Guia de trânsito avulsa"},
        {"ex_impressao_guia_transito_", "Guia de trânsito"},
        {"ex_imprime_boletos_nota_saida_", "Boletos da nota de saída"},
        {"ex_impressaonotasaida", "Nota de saída"},
        {"ex_impressaonotaavulsa", "Nota avulsa"},
        {"ex_impressaonotadevolucao", "Nota de devolução"},
        {"ex_impressaoguiatransito", "Guia de trânsito"},
        {"ex_impressaocertificadosanitario", "Certificado sanitário"},
    };
    const QString lower = name.toLower();
    for (const auto& [inicio, documento] : familias) {
        // A name that is nothing but the family's start has no plant and is passed over, so resto
        // below holds at least one character and at(0) is valid.
        if (!lower.startsWith(inicio) || lower.size() == inicio.size())
            continue;
        // Cut from name and not from lower, because the capitals are what separates the words of a
        // CamelCase name.
        const QString resto = name.mid(inicio.size());
        // The plant is the first word of the rest (snake_case or CamelCase); the words
        // after it name the plant's variant of the form.
        QStringList palavras;
        if (resto.contains(u'_') || resto.at(0).isLower())
            palavras = resto.split(u'_', Qt::SkipEmptyParts);
        else
            for (const QChar c : resto) {
                // MonteivaLavrin becomes Monteiva and Lavrin. The isEmpty test opens a first word
                // when the rest starts with something other than a capital, such as a digit, so
                // last() has a word to extend.
                if (c.isUpper() || palavras.isEmpty())
                    palavras << QString();
                palavras.last() += c;
            }
        const bool banco = inicio == QLatin1String("ex_imprime_boletos_nota_saida_");
        const auto capital = [](QString w) { return w.isEmpty() ? w : w.left(1).toUpper() + w.mid(1).toLower(); };
        if (banco) {
            QStringList nome;
            // Words of one or two letters after the first stay in lower case: banco_do_sul becomes
            // Banco do Sul.
            for (const QString& w : palavras)
                nome << (nome.isEmpty() || w.size() > 2 ? capital(w) : w.toLower());
            return {QStringLiteral("Boletos por banco"), nome.join(u' ')};
        }
        const QString planta = capital(palavras.takeFirst());
        QString legenda = documento;
        if (!palavras.isEmpty())
            legenda += QStringLiteral(" (%1)").arg(palavras.join(u' ').toLower());
        return {planta, legenda};
    }
    return {};
}

QString printServer(const QString& name)
{
    // A certificate or guide name of both libraries: the host calls patchmod's from its own
    // certificate window; patchmod_2's is called by that library's print-parameter window.
    if (isCertificateEntry(name.toStdString()))
        return QStringLiteral("patchmod");
    return QStringLiteral("patchmod_2");
}

std::vector<CatalogEntry> buildCatalog(Host& host)
{
    std::vector<CatalogEntry> entries;
    const QString self = QStringLiteral("talvo-host");
    for (const auto& name : contextWindowNames())
        entries.push_back({areaOf(name), name, self, EntryKind::ContextWindow});
    for (const auto& name : businessWindowNames())
        entries.push_back({areaOf(name), name, self, EntryKind::HostWindow});
    for (const auto& pluginName : Host::pluginNames()) {
        // The host's own entries are already in the list when the plug-ins load, so a plug-in that
        // fails to load takes nothing away from them.
        ui::guarded([&] {
            auto& lib = host.load(pluginName);
            for (const auto& e : lib.exports())
                if (auto kind = entryKind(plugin::kindOfExport(e))) {
                    const QString name = QString::fromStdString(e);
                    // One print under two names that differ in letter case only (the Rudessa
                    // guide) is one print too.
                    const auto same = std::find_if(entries.begin(), entries.end(), [&](const CatalogEntry& x) {
                        // The kind has to match too, so a plug-in window keeps its own entry
                        // beside a host window of the same name.
                        return x.kind == *kind && x.name.compare(name, Qt::CaseInsensitive) == 0;
                    });
                    if (same == entries.end())
                        entries.push_back({areaOf(name), name, pluginName, *kind});
                    else if (pluginName == printServer(name)) {
                        // The spelling changes together with the server, because the entry point
                        // has to be called by the name that library exports. When the library read
                        // first is already the one printServer picks, the later duplicate changes
                        // nothing.
                        same->name = name;
                        same->server = pluginName;
                    }
                }
        });
    }
    const QStringList areas = catalogAreas();
    std::stable_sort(entries.begin(), entries.end(), [&](const CatalogEntry& a, const CatalogEntry& b) {
        // Names compare by character code, so capitals sort before small letters: TF_ names
        // precede ex_ names in the same area. Equal names keep the order they were added in, host
        // windows first.
        const auto ia = areas.indexOf(a.area), ib = areas.indexOf(b.area);
        return ia != ib ? ia < ib : a.name < b.name;
    });
    return entries;
}

} // namespace talvo::host
