/*
 * Loads the two plug-in libraries from the build tree through host::Host and checks what crosses
 * the library boundary: the exported names, the symbols a lookup returns, and the type registry
 * that stays behind after an unload. Tests that load libraries build their own Host from
 * options(), so the order of load and unload is set in the test body. The export table and the
 * mapping from name to argument kind are checked without loading a library.
 */
#include "host/Host.h"
#include "platform/plugin/ElfExports.h"
#include "platform/plugin/ExportTable.h"
#include "platform/soap/Registry.h"
#include "soap_contracts/ContractNamespaces.h"
#include "soap_contracts/WSCargas/Tipos.h"
#include "tests/support/TestPaths.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

host::HostOptions options()
{
    host::HostOptions o;
    o.pluginDir = QString::fromStdString(test::buildDir() + "/plugins");
    o.dataDir = QString::fromStdString(test::tempDir());
    return o;
}

// rfind with position 0 can match only at the start, so it serves as a prefix test:
// "ex_nota_avulsa" and "Ex_F_NotasFiscais" pass, while "EX_nota" does not. DBSync and LibExit must
// match in full.
bool isEntryPointName(const std::string& name)
{
    return name == "DBSync" || name == "LibExit" || name.rfind("ex_", 0) == 0 || name.rfind("Ex_", 0) == 0;
}

} // namespace

TEST(PluginBoundary, BothLibrariesLoadSideBySideSyncAndUnload)
{
    // Declared before the host because the callback holds it by reference; locals are destroyed in
    // reverse order, so the vector still exists for anything the host logs while it is being
    // destroyed.
    std::vector<QString> log;
    host::Host h(options(), [&](const QString& line) { log.push_back(line); });
    auto& second = h.load("patchmod_2");
    auto& first = h.load("patchmod");
    EXPECT_NE(second.symbol("DBSync"), first.symbol("DBSync"));
    h.unloadAll();
    EXPECT_EQ(h.loaded("patchmod_2"), nullptr);
    int syncs = 0, exits = 0;
    for (const auto& l : log) {
        // The bool from endsWith adds 0 or 1, so each counter ends as the number of libraries that
        // logged the step: 2 when both did.
        syncs += l.endsWith("DBSync done");
        exits += l.endsWith("LibExit done");
    }
    EXPECT_EQ(syncs, 2);
    EXPECT_EQ(exits, 2);
}

TEST(PluginBoundary, LibrariesUnloadInEitherOrder)
{
    // What a library hooks into the process (error window, report preview) leaves with it.
    for (bool firstLoadedLeavesFirst : {true, false}) {
        host::Host h(options());
        h.load("patchmod_2");
        h.load("patchmod");
        // On the first pass patchmod_2, loaded first, leaves first; on the second pass patchmod
        // does. The host is new on each pass, so nothing carries over from the other order.
        h.unload(firstLoadedLeavesFirst ? "patchmod_2" : "patchmod");
        h.unload(firstLoadedLeavesFirst ? "patchmod" : "patchmod_2");
        EXPECT_EQ(h.loaded("patchmod"), nullptr);
        EXPECT_EQ(h.loaded("patchmod_2"), nullptr);
    }
}

TEST(PluginBoundary, ServiceContractsOutliveThePlugInThatRegisteredThemFirst)
{
    // The registries are process-wide: what they hold must not point into a
    // library that is gone, and must be the one copy everybody uses.
    host::Host h(options());
    h.load("patchmod_2");
    h.load("patchmod");
    // The library loaded first goes while the other stays, so the lookup below runs with one
    // registrant gone.
    h.unload("patchmod_2");
    const auto* found = soap::remTypeRegistry().find(
        dataContractNamespace("Dominio.Enumeradores"), "TipoPessoa");
    // Compares addresses, not contents: an equal copy of the type info held by a library would
    // fail here.
    EXPECT_EQ(found, &talvoTypeInfo(WSCargas::TipoPessoa {}));
    h.unloadAll();
}

TEST(PluginBoundary, OnlyEntryPointsAreExported)
{
    for (const char* name : {"patchmod_2", "patchmod"}) {
        const std::string path = test::buildDir() + "/plugins/lib" + name + ".so";
        const auto names = plugin::exportedFunctions(path);
        // With an empty list the loop below would check nothing and pass.
        ASSERT_FALSE(names.empty()) << path;
        for (const auto& n : names)
            EXPECT_TRUE(isEntryPointName(n)) << name << " exports " << n;

        // The same through the binutils view of the dynamic table, objects included.
        QProcess nm;
        nm.start("nm", {"-D", "--defined-only", QString::fromStdString(path)});
        ASSERT_TRUE(nm.waitForFinished(30000));
        const auto lines = QString::fromUtf8(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        for (const auto& line : lines) {
            // A line of nm output is address, type letter and name, separated by spaces; section 2
            // onwards is the name. --defined-only keeps the address column present, which this
            // split relies on.
            const auto symbol = line.section(' ', 2).toStdString();
            EXPECT_TRUE(isEntryPointName(symbol)) << name << " nm: " << line.toStdString();
        }
    }
}

TEST(PluginBoundary, SymbolLookupIsExactAndLocal)
{
    host::Host h(options());
    auto& lib = h.load("patchmod_2");
    EXPECT_NE(lib.symbol("LibExit"), nullptr);
    EXPECT_EQ(lib.symbol("libexit"), nullptr);
    EXPECT_EQ(lib.symbol("LIBEXIT"), nullptr);
    // Symbols of the libraries it depends on are not its exports.
    EXPECT_EQ(lib.symbol("dlopen"), nullptr);
    EXPECT_EQ(lib.symbol("sqlite3_open"), nullptr);
}

TEST(ExportTable, FindIsExactAndCaseSensitive)
{
    int dummy = 0;
    // The entry needs some address; the test looks at whether find returns an entry and never
    // calls through it.
    plugin::ExportTable table({{"ex_impressao_duplicata_ormelo", plugin::ExportKind::PrintA, &dummy}});
    struct Case {
        const char* name;
        bool found;
    } cases[] = {
        {"ex_impressao_duplicata_ormelo", true},
        {"EX_IMPRESSAO_DUPLICATA_ORMELO", false},
        {"ex_impressao_duplicata_ormelo ", false},
        {"ex_impressao_duplicata", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.find(c.name) != nullptr, c.found) << '"' << c.name << '"';
}

TEST(ExportTable, HostKnowsArgumentKindsByName)
{
    using plugin::ExportKind;
    // The word "avulsa" alone does not decide the kind: "ex_nota_avulsa" is a Window, the service
    // invoice is PrintB, and the certificate with "avulso" is PrintA.
    struct Case {
        const char* name;
        ExportKind kind;
    } cases[] = {
        {"DBSync", ExportKind::Session},
        {"LibExit", ExportKind::Exit},
        {"ex_nota_avulsa", ExportKind::Window},
        {"Ex_F_NotasFiscais", ExportKind::Window},
        {"ex_impressao_nota_saida_monteiva", ExportKind::PrintA},
        {"ex_impressao_nota_saida_avulsa_servico_Calvesa", ExportKind::PrintB},
        {"ex_ImpressaoNotaAvulsaPintavo", ExportKind::PrintB},
        {"ex_impressao_nota_devolucao_ormelo", ExportKind::PrintB},
        {"ex_imprime_boletos_nota_saida_bradesco", ExportKind::PrintC},
        {"ex_impressao_certificado_sanitario_avulso_pendrix", ExportKind::PrintA},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plugin::kindOfExport(c.name), c.kind) << c.name;
}
