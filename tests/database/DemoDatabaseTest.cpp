// The demo database: the schema and demo scripts build it on a fresh file (and on a
// fresh database of the shared server), the data hang together the way the windows and
// layouts rely on, and creating it is safe to repeat.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "finance/receivables/titles/RegrasPaginas.h"
#include "platform/oracle/Engine.h"
#include "tests/database/DemoOnTargets.h"
#include "tests/platform/oracle/OracleFixture.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <sqlite3.h>

#include <memory>
#include <string>

using talvo::oracle::Connection;
using talvo::oracle::Target;

namespace {

std::string freshPath(const std::string& name)
{
    static const std::string dir = talvo::test::tempDir();
    const std::string path = dir + "/" + name;
    QFile::remove(QString::fromStdString(path));
    return path;
}

std::unique_ptr<Connection> open(talvo::oracle::Options o, const QString& user = "TALVO")
{
    o.user = user;
    auto c = Connection::open(o);
    c->session().user = user;
    return c;
}

std::unique_ptr<Connection> openFile(const std::string& path, const QString& user = "TALVO")
{
    talvo::oracle::Options o;
    o.path = path;
    return open(o, user);
}

// Rows as "a|b;c|d".
std::string query(Connection& c, const std::string& sql)
{
    auto st = c.prepare(sql);
    QStringList rows;
    while (st->step()) {
        QStringList cols;
        for (int i = 0; i < st->columnCount(); ++i) {
            const QVariant v = st->value(i);
            cols << (v.isNull() ? QStringLiteral("NULL")
                                : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2)
                                                                  : v.toString());
        }
        rows << cols.join('|');
    }
    return rows.join(';').toStdString();
}

// CNPJ (14 digits) or CPF (11 digits) with valid check digits; punctuation ignored.
bool validTaxNumber(const QString& text)
{
    QString d;
    for (QChar ch : text)
        if (ch.isDigit())
            d += ch;
    if (d.size() != 11 && d.size() != 14)
        return false;
    if (d.count(d.front()) == d.size())
        return false;  // 000.000.000-00 and the like pass the arithmetic but are not numbers
    const int base = d.size() - 2;
    for (int pos = base; pos < d.size(); ++pos) {
        int sum = 0;
        for (int i = 0; i < pos; ++i) {
            const int weight = d.size() == 11 ? pos + 1 - i : ((pos - 1 - i) % 8) + 2;
            sum += d[i].digitValue() * weight;
        }
        const int rest = sum % 11;
        const int digit = rest < 2 ? 0 : 11 - rest;
        if (d[pos].digitValue() != digit)
            return false;
    }
    return true;
}

// The last digit of an NF-e access key: modulus 11 over the first 43, weights 2..9 from the right.
bool validAccessKey(const QString& key)
{
    if (key.size() != 44)
        return false;
    int sum = 0;
    for (int i = 42, w = 2; i >= 0; --i, w = w == 9 ? 2 : w + 1)
        sum += key[i].digitValue() * w;
    const int rest = sum % 11;
    return key[43].digitValue() == (rest < 2 ? 0 : 11 - rest);
}

// One demo database per target for the read-only checks of this file.
class DemoData : public ::testing::TestWithParam<Target> {
protected:
    void SetUp() override
    {
        if (GetParam() == Target::Postgres) {
            TALVO_REQUIRE_PG_TEST();
            if (talvo::test::demoPendingOnPostgres(talvo::oracle::test::currentTestName()))
                GTEST_SKIP() << "waits for the PostgreSQL dialect";
        }
        const auto& demo = talvo::test::demoOn(GetParam(), "demo_shared.db");
        ASSERT_EQ(demo.error, "");
        options_ = demo.options;
        db = open(options_);
    }

    std::string q(const std::string& sql) { return query(*db, sql); }

    talvo::oracle::Options options_;
    std::unique_ptr<Connection> db;
};

} // namespace

TEST(DemoDatabaseCheckDigits, TheTestsOwnCheckerKnowsGoodFromBad)
{
    EXPECT_TRUE(validTaxNumber("529.982.247-25"));
    EXPECT_FALSE(validTaxNumber("529.982.247-24"));
    EXPECT_TRUE(validTaxNumber("11.222.333/0001-81"));
    EXPECT_FALSE(validTaxNumber("11.222.333/0001-80"));
    EXPECT_FALSE(validTaxNumber("111.111.111-11"));
    EXPECT_FALSE(validTaxNumber("ISENTO"));
}

namespace {

int modulus11(const QString& text)
{
    int sum = 0;
    for (qsizetype i = text.size() - 1, w = 2; i >= 0; --i, w = w == 9 ? 2 : w + 1)
        sum += (text[i].unicode() - '0') * int(w);
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

// A CNPJ of 14 characters ([0-9A-Z]{12} and two digits, each worth its code minus '0') or a CPF
// of 11 digits; punctuation ignored.
bool soundTaxNumber(QString n)
{
    n.remove(QRegularExpression(QStringLiteral("[./ -]")));
    if (n.size() == 14 && QRegularExpression(QStringLiteral("^[0-9A-Z]{12}[0-9]{2}$")).match(n).hasMatch())
        return modulus11(n.left(12)) == n[12].digitValue() && modulus11(n.left(13)) == n[13].digitValue();
    return n.size() == 11 && validTaxNumber(n);
}

// The UF codes an access key may start with.
bool ufCode(const QString& two)
{
    static const QStringList codes = QStringLiteral("11 12 13 14 15 16 17 21 22 23 24 25 26 27 28 29 31 32 33 35 41 42 43 50 51 52 53")
                                         .split(u' ');
    return codes.contains(two);
}

} // namespace

// Every CNPJ and CPF the demo scripts hold (in a column named for one, inside an XML or a TX2
// text) and every access key (a 44-digit number with a state code and a fiscal model: bank
// bar codes have neither) has sound check digits, the key's issuer as well. An all-zero number
// is the scripts' way of leaving the consumer of a coupon unnamed.
TEST(DemoScripts, TaxNumbersAndAccessKeysTheyHoldHaveValidCheckDigits)
{
    const QDir dir(QString::fromStdString(talvo::test::sourceDir() + "/database/demo"));
    const QStringList scripts = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(scripts.isEmpty());
    const QRegularExpression keyText(QStringLiteral("(?<![0-9])([0-9]{44})(?![0-9])"));
    const QRegularExpression inside(
        QStringLiteral("<(CNPJ|CPF)[A-Za-z]*>([^<]*)</|(?:^|[\\r\\n\\\\n'])(?:CNPJ|CPF)[A-Za-z]*_[A-Za-z0-9]+=([0-9A-Z./-]+)"));
    const QRegularExpression insert(QStringLiteral("INSERT INTO [\\w.]+ \\(([^)]*)\\)\\s*VALUES\\s*\\("),
                                    QRegularExpression::CaseInsensitiveOption);
    int keys = 0, numbers = 0;
    for (const QString& name : scripts) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        const auto zero = [](const QString& n) { return QRegularExpression(QStringLiteral("^[0./ -]+$")).match(n).hasMatch(); };
        for (auto m = keyText.globalMatch(text); m.hasNext();) {
            const QString key = m.next().captured(1);
            if (!ufCode(key.left(2)) || !QStringList{"55", "57", "58", "59", "65", "67"}.contains(key.mid(20, 2)))
                continue;
            ++keys;
            EXPECT_TRUE(validAccessKey(key)) << name.toStdString() << ": " << key.toStdString();
            const QString issuer = key.mid(6, 14);
            EXPECT_TRUE(soundTaxNumber(issuer) || (issuer.startsWith(QLatin1String("000")) && soundTaxNumber(issuer.mid(3))))
                << name.toStdString() << ": the issuer of " << key.toStdString();
        }
        for (auto m = inside.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch h = m.next();
            const QString n = h.captured(2).isEmpty() ? h.captured(3) : h.captured(2);
            if (n.isEmpty() || zero(n))
                continue;
            ++numbers;
            EXPECT_TRUE(soundTaxNumber(n)) << name.toStdString() << ": " << h.captured(0).toStdString();
        }
        // The columns named for a tax number, row by row (a value is a quoted text or a word).
        for (auto m = insert.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch h = m.next();
            const QStringList columns = h.captured(1).split(u',');
            QStringList values;
            int depth = 0;
            bool quoted = false;
            QString current;
            for (qsizetype i = h.capturedEnd(); i < text.size(); ++i) {
                const QChar c = text[i];
                if (quoted) {
                    if (c == u'\'' && i + 1 < text.size() && text[i + 1] == u'\'')
                        current += text[++i];
                    else if (c == u'\'')
                        quoted = false;
                    else
                        current += c;
                    continue;
                }
                if (c == u'\'')
                    quoted = true;
                else if (c == u'(')
                    ++depth, current += c;
                else if (c == u')' && depth == 0) {
                    values << current.trimmed();
                    break;
                } else if (c == u')')
                    --depth, current += c;
                else if (c == u',' && depth == 0) {
                    values << current.trimmed();
                    current.clear();
                } else
                    current += c;
            }
            for (qsizetype i = 0; i < columns.size() && i < values.size(); ++i) {
                const QString column = columns[i].trimmed().toLower();
                // (validar_cnpj_cpf and the like are flags, not numbers)
                if (!QRegularExpression(QStringLiteral("^(?!valida|exige|tipo).*(cnpj|cpf|cgc)")).match(column).hasMatch())
                    continue;
                const QString v = values[i];
                if (v.isEmpty() || v.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0 || zero(v))
                    continue;
                ++numbers;
                EXPECT_TRUE(soundTaxNumber(v)) << name.toStdString() << ": " << column.toStdString() << " " << v.toStdString();
            }
        }
    }
    EXPECT_GT(keys, 50);
    EXPECT_GT(numbers, 100);
}

// Every access key the tests' own sources and files hold (a test sends, converts or stores it)
// has a sound check digit, as the authority and the manager take it: a wrong one would be
// refused and the test would show another road than the one it means. A key a test means to
// be refused for its digit says so beside it (the word "digit" on its line or the two above).
TEST(TestFixtures, AccessKeysTheyHoldHaveValidCheckDigitsUnlessTheyMeanARefusal)
{
    const QString root = QString::fromStdString(talvo::test::sourceDir() + "/tests");
    const QRegularExpression keyText(QStringLiteral("(?<![0-9A-Z])([0-9]{6}[0-9A-Z]{12}[0-9]{26})(?![0-9])"));
    int keys = 0;
    QStringList wrong;
    QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.txt"), QStringLiteral("*.xml"),
                              QStringLiteral("*.sql"), QStringLiteral("*.json")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            for (auto m = keyText.globalMatch(lines[i]); m.hasNext();) {
                const QString key = m.next().captured(1);
                if (!ufCode(key.left(2)) || !QStringList{"55", "57", "58", "59", "65", "67"}.contains(key.mid(20, 2)))
                    continue;
                ++keys;
                if (modulus11(key.left(43)) == key[43].digitValue())
                    continue;
                const QString near = lines.mid(qMax<qsizetype>(0, i - 2), qMin<qsizetype>(i, 2) + 1).join(u' ');
                if (!near.contains(QLatin1String("digit"), Qt::CaseInsensitive))
                    wrong << QDir(root).relativeFilePath(f.fileName()) + u':' + QString::number(i + 1) + u' ' + key;
            }
    }
    EXPECT_EQ(wrong.join(u'\n').toStdString(), "");
    EXPECT_GT(keys, 200);
}

TEST_P(DemoData, BuildsTheCompaniesAndDocumentsInEveryState)
{
    if (GetParam() == Target::Embedded)
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(options_.path + ".part")));
    EXPECT_EQ(q("select codigo_empresa, ramo_atividade from talvo_fis.empresa order by 1"),
              "1|FRIG;2|AGRI;31|SOAP;32|OUTR;33|TRAN");
    // note states G generated, I printed, C cancelled, R denied; stand-alone notes are also open (null)
    EXPECT_EQ(q("select distinct situacao from talvo_mat.nota_saida where origem <> 'M' order by 1"), "C;G;I;R");
    EXPECT_EQ(q("select distinct nvl(situacao, '-') from talvo_mat.nota_saida where origem = 'M' order by 1"),
              "-;C;G;I;R");
    // electronic states D typing, P processing, A authorised, C cancelled, G denied, R rejected
    EXPECT_EQ(q("select distinct situacao from talvo_nfe.nota_fiscal order by 1"), "A;C;D;G;P;R");
    EXPECT_EQ(q("select count(*) from talvo.config_talvo"), "1");
    EXPECT_EQ(q("select imprime_nota_saida, calculo_faturamento, forma_faturamento from talvo.config_talvo"),
              "ex_impressao_nota_saida_monteiva|METODO_C|P");
    EXPECT_EQ(q("select procedure_imprime_boleto from talvo_fin.banco where codigo_banco = 237"),
              "ex_imprime_boletos_nota_saida_bradesco");
    // the window that lists a load's notes requires an employee row for the session user
    EXPECT_EQ(q("select count(*) from talvo_rh.funcionario where username = user"), "1");
}

TEST_P(DemoData, RowsReferToRowsThatExist)
{
    // Each statement counts the rows that break one rule; all must be 0.
    const struct {
        const char* rule;
        const char* sql;
    } rules[] = {
        {"note without its customer",
         "select count(*) from talvo_mat.nota_saida n where not exists "
         "(select 1 from talvo_fin.cliente c where c.codigo_cliente = n.codigo_cliente)"},
        {"note without its company",
         "select count(*) from talvo_mat.nota_saida n where not exists "
         "(select 1 from talvo_fis.empresa e where e.codigo_empresa = n.codigo_empresa)"},
        // The rules of invoiced notes; stand-alone notes (origin 'M') have no load, order or goods items.
        {"note on a load of another company or no load",
         "select count(*) from talvo_mat.nota_saida n where n.origem <> 'M' and not exists (select 1 from talvo_ven.romaneio r "
         "where r.sequencial_romaneio = n.sequencial_romaneio and r.codigo_empresa = n.codigo_empresa)"},
        {"note whose order is not on the note's load",
         "select count(*) from talvo_mat.nota_saida n where n.origem <> 'M' and not exists (select 1 from talvo_ven.pedido p "
         "where p.sequencial_pedido = n.sequencial_pedido and p.sequencial_romaneio = n.sequencial_romaneio "
         "and p.codigo_cliente = n.codigo_cliente and p.codigo_empresa = n.codigo_empresa)"},
        {"note without items",
         "select count(*) from talvo_mat.nota_saida n where n.origem <> 'M' and not exists "
         "(select 1 from talvo_ven.item_saida_produto i where i.sequencial_nota_saida = n.sequencial_nota_saida)"},
        {"item of an unknown product or order line",
         "select count(*) from talvo_ven.item_saida_produto i where not exists (select 1 from talvo_ven.produto p "
         "where p.sequencial_produto = i.sequencial_produto) or not exists (select 1 from talvo_ven.item_pedido ip, "
         "talvo_mat.nota_saida n where ip.sequencial_item_pedido = i.sequencial_item_pedido "
         "and n.sequencial_nota_saida = i.sequencial_nota_saida and ip.sequencial_pedido = n.sequencial_pedido)"},
        {"item whose CFOP or tax situation is unknown",
         "select count(*) from talvo_ven.item_saida_produto i where not exists (select 1 from "
         "talvo_mat.natureza_operacao o where o.codigo_natureza_operacao = i.codigo_natureza_operacao) "
         "or not exists (select 1 from talvo_fis.situacao_tributaria s "
         "where s.codigo_situacao_tributaria = i.codigo_situacao_tributaria)"},
        {"product without its fiscal classification",
         "select count(*) from talvo_ven.produto p where not exists (select 1 from talvo_fis.classificacao_fiscal c "
         "where c.id_classificacao_fiscal = p.id_classificacao_fiscal)"},
        {"electronic document that is not its note's",
         "select count(*) from talvo_mat.nota_saida n where (n.origem <> 'M' or n.id_nota_fiscal is not null) and not exists (select 1 from talvo_nfe.nota_fiscal f "
         "where f.id_nota_fiscal = n.id_nota_fiscal and f.sequencial_nota = n.sequencial_nota_saida "
         "and f.numero_documento = n.nota_saida and f.codigo_empresa = n.codigo_empresa "
         "and f.valor_total = n.valor_total)"},
        {"customer without its entity, or an entity with another tax number",
         "select count(*) from talvo_fin.cliente c where not exists (select 1 from talvo_ven.entidade e "
         "where e.id_entidade = c.id_entidade and e.cpf_cnpj = c.cgc)"},
        {"customer whose postal code leads to another city or state",
         "select count(*) from talvo_fin.cliente c where not exists (select 1 from talvo_fin.cep p, "
         "talvo_fin.cidade ci where p.cep = c.cep and ci.id_cidade = p.codigo_cidade and ci.uf = c.uf "
         "and ci.id_cidade = c.codigo_cidade)"},
        {"invoiced title without its note, customer or relation row",
         "select count(*) from talvo_fin.titulo_receber t where t.origem = 'F' and (not exists (select 1 from talvo_mat.nota_saida n "
         "where n.sequencial_nota_saida = t.sequencial_nota_saida and n.codigo_cliente = t.codigo_cliente "
         "and n.codigo_empresa = t.codigo_empresa) or not exists (select 1 from "
         "talvo_fin.relacionamento_titulo_receber r where r.sequencial_titulo_receber = t.sequencial_titulo_receber "
         "and r.sequencial_nota_saida = t.sequencial_nota_saida and nvl(r.sequencial_pedido, 0) = nvl(t.sequencial_pedido, 0)))"},
        {"title number that is not its note's number and a two-digit instalment",
         "select count(*) from talvo_fin.titulo_receber t, talvo_mat.nota_saida n "
         "where n.sequencial_nota_saida = t.sequencial_nota_saida "
         "and substr(t.numero_titulo, 1, length(t.numero_titulo) - 2) <> to_char(n.nota_saida)"},
        {"title with a bank whose account is of another bank or company",
         "select count(*) from talvo_fin.titulo_receber t where t.codigo_banco is not null and not exists "
         "(select 1 from talvo_fin.conta_corrente cc where cc.sequencial_conta_corrente = t.sequencial_conta_corrente "
         "and cc.codigo_banco = t.codigo_banco and cc.codigo_empresa = t.codigo_empresa)"},
        // "Visualiza" and the slip window make an open title's slip on its bank's account (its
        // own, else the bank's default), homologated for its collection species.
        {"open title of a slip species without a bank and an account of it",
         "select count(*) from talvo_fin.titulo_receber t, talvo_fin.especie_cobranca e "
         "where e.id_especie_cobranca = t.id_especie_cobranca and e.tipo = 'CO' and t.data_baixa is null "
         "and not exists (select 1 from talvo_fin.banco b, talvo_fin.conta_corrente cc "
         "where b.codigo_banco = t.codigo_banco and cc.codigo_banco = b.codigo_banco "
         "and cc.sequencial_conta_corrente = nvl(t.sequencial_conta_corrente, b.sequencial_conta_corrente))"},
        {"open Bradesco slip title whose account is not homologated for its species",
         "select count(*) from talvo_fin.titulo_receber t, talvo_fin.especie_cobranca e "
         "where e.id_especie_cobranca = t.id_especie_cobranca and e.codigo_banco = 237 and t.data_baixa is null "
         "and (t.codigo_banco is null or t.codigo_banco = 237) and not exists (select 1 from talvo_fin.banco b, "
         "talvo_fin.homologacao_boleto h where b.codigo_banco = t.codigo_banco and h.id_especie_cobranca = t.id_especie_cobranca "
         "and h.sequencial_conta_corrente = nvl(t.sequencial_conta_corrente, b.sequencial_conta_corrente))"},
        // The payable header's supplier search offers the active suppliers with an entity.
        {"active supplier without its entity",
         "select count(*) from talvo_mat.fornecedor f where f.situacao = 'A' and not exists "
         "(select 1 from talvo_ven.v_entidade e where e.id_entidade = f.id_entidade)"},
        // The stand-alone list sends a note of species "NFe" as an NF-e and any other as an NFS-e.
        {"stand-alone note of an NF-e that the list would send as an NFS-e",
         "select count(*) from talvo_mat.nota_saida n, talvo_nfe.nota_fiscal f where n.origem = 'M' "
         "and f.id_nota_fiscal = n.id_nota_fiscal and f.especie = 'NFE' and n.especie <> 'NFe'"},
        {"stand-alone category of an NF-e whose new notes the list would send as an NFS-e",
         "select count(*) from talvo_ven.categoria_pedido c where c.permite_nota_avulsa = 1 and c.sequencial_categoria_pedido in "
         "(select n.sequencial_categoria_pedido from talvo_mat.nota_saida n, talvo_nfe.nota_fiscal f "
         "where n.origem = 'M' and f.id_nota_fiscal = n.id_nota_fiscal and f.especie = 'NFE') and c.especie <> 'NFe'"},
        {"user right row of an unknown user",
         "select count(*) from talvo.usuario_permissao p where not exists "
         "(select 1 from talvo.usuario u where u.username = p.username)"},
    };
    for (const auto& r : rules)
        EXPECT_EQ(q(r.sql), "0") << r.rule;
}

TEST_P(DemoData, AmountsAddUp)
{
    // a note's products are its items at the net unit value by weight, rounded to cents
    EXPECT_EQ(q("select count(*) from talvo_mat.nota_saida n where n.total_produtos <> "
                "(select sum(round(i.peso * i.valor_unitario * (100 - nvl(i.desconto, 0)) / 100.0, 2)) "
                "from talvo_ven.item_saida_produto i where i.sequencial_nota_saida = n.sequencial_nota_saida) "
                "or n.valor_total <> n.total_produtos - nvl(n.desconto_valor, 0) + nvl(n.frete, 0) "
                "+ nvl(n.despesas_acessorias, 0) + nvl(n.valor_ipi, 0)"),
              "0");
    // weights: net is the items' weight, gross adds the boxes
    EXPECT_EQ(q("select count(*) from talvo_mat.nota_saida n where n.peso_liquido <> (select sum(i.peso) from "
                "talvo_ven.item_saida_produto i where i.sequencial_nota_saida = n.sequencial_nota_saida) "
                "or n.peso_bruto < n.peso_liquido"),
              "0");
    // titles of a valid note sum to its total; a cancelled or denied note keeps none
    EXPECT_EQ(q("select count(*) from talvo_mat.nota_saida n where n.situacao in ('G', 'I') and n.valor_total <> "
                "(select sum(t.valor) from talvo_fin.titulo_receber t "
                "where t.sequencial_nota_saida = n.sequencial_nota_saida)"),
              "0");
    EXPECT_EQ(q("select count(*) from talvo_fin.titulo_receber t, talvo_mat.nota_saida n "
                "where n.sequencial_nota_saida = t.sequencial_nota_saida and n.situacao in ('C', 'R')"),
              "0");
    EXPECT_EQ(q("select count(*) from talvo_mat.nota_saida n, talvo_fin.titulo_receber t "
                "where n.sequencial_nota_saida = t.sequencial_nota_saida and t.data_vencimento <= n.data_emissao"),
              "0");
    // the daily interest of the titles is what the title editor makes of the collection
    // species' rate: with interest not computed by METODO_C, the amount of the value at that
    // rate a day, to the column's four places (the invoice titles, a stand-alone note's, a
    // slip's and a typed title's among them)
    EXPECT_EQ(q("select t.sequencial_titulo_receber || '|' || to_char(t.mora_diaria, 'FM990D0000') from talvo_fin.titulo_receber t "
                "where t.sequencial_titulo_receber in (1, 3, 7, 30, 101, 8301) order by t.sequencial_titulo_receber"),
              "1|9,0646;3|4,0774;7|0,2248;30|0,7992;101|1,0490;8301|0,4397");
    // every title of a species with a rate holds the editor's daily amount and a fine: an empty
    // one is charged nothing when late (a zero the clerk typed stays his)
    auto st = db->prepare("select t.sequencial_titulo_receber, t.valor, e.percentual_mora_diaria, nvl(e.multa, 0), t.mora_diaria, "
                          "nvl(c.calculo_mora, ' '), nvl(c.calculo_multa, ' '), t.multa "
                          "from talvo_fin.titulo_receber t, talvo_fin.especie_cobranca e, talvo.config_talvo c "
                          "where e.id_especie_cobranca = t.id_especie_cobranca and nvl(e.percentual_mora_diaria, 0) <> 0 "
                          "and (t.mora_diaria is null or t.mora_diaria <> 0)");
    int titles = 0;
    while (st->step()) {
        ++titles;
        EXPECT_FALSE(st->value(7).isNull()) << "title " << st->value(0).toString().toStdString() << " has no fine";
        const auto e = talvo::finance::CalculaEncargos(st->value(1).toDouble(), st->value(2).toDouble(), st->value(3).toDouble(),
                                                       st->value(5).toString(), st->value(6).toString());
        ASSERT_TRUE(e.moraDiaria.has_value());
        EXPECT_EQ(QString::number(st->value(4).toDouble(), 'f', 4).toStdString(), QString::number(*e.moraDiaria, 'f', 4).toStdString())
            << "title " << st->value(0).toString().toStdString();
    }
    EXPECT_GT(titles, 7); // more than the invoice titles
    // the NF-e of a stand-alone note (102 of note 1104, 2902 of note 2902) reads the note's
    // own items: they make up its products, and its nature is theirs
    EXPECT_EQ(q("select count(*) || '|' || sum(v.vprod) || '|' || min(v.cfop) || '|' || max(v.cfop) from talvo_nfe.vw_nfe2 v "
                "where v.id_nota in (102, 2902) and v.vprod = (select sum(i.vprod) from talvo_nfe.vw_item_nfe2 i "
                "where i.id_nota_fiscal = v.id_nota)"),
              "2|3200|6101|6101");
}

TEST_P(DemoData, TaxNumbersAndAccessKeysHaveValidCheckDigits)
{
    const char* numbers[] = {
        "select cpf_cnpj from talvo_ven.entidade",
        "select cgc from talvo_fin.cliente",
        "select cgc from talvo_fis.empresa",
        "select cnpj from talvo_fis.empresa",
        "select cgc from talvo_ven.transportadora",
    };
    for (const char* sql : numbers) {
        auto st = db->prepare(sql);
        int rows = 0;
        while (st->step()) {
            ++rows;
            EXPECT_TRUE(validTaxNumber(st->value(0).toString())) << sql << ": " << st->value(0).toString().toStdString();
        }
        EXPECT_GT(rows, 0) << sql;
    }
    // an access key carries the issuer's CNPJ, model 55 and the note's number
    auto st = db->prepare("select f.chave_acesso, e.cgc, f.numero_documento from talvo_nfe.nota_fiscal f, "
                          "talvo_fis.empresa e where e.codigo_empresa = f.codigo_empresa "
                          "and f.chave_acesso is not null");
    int keys = 0;
    while (st->step()) {
        ++keys;
        const QString key = st->value(0).toString();
        QString cnpj = st->value(1).toString();
        cnpj.remove(QRegularExpression("[^0-9]"));
        EXPECT_TRUE(validAccessKey(key)) << key.toStdString();
        EXPECT_EQ(key.mid(6, 14), cnpj);
        EXPECT_EQ(key.mid(20, 2), "55");
        EXPECT_EQ(key.mid(25, 9).toLongLong(), st->value(2).toLongLong());
    }
    EXPECT_GT(keys, 0);
    // Notes in typing get their key when numbered: only the ones the host's document windows
    // send (3001 in manager mode, 605 in native mode, 101 of note 1103 from the stand-alone
    // list) are numbered yet.
    EXPECT_EQ(q("select id_nota_fiscal from talvo_nfe.nota_fiscal where situacao = 'D' and chave_acesso is not null "
                "order by id_nota_fiscal"),
              "101;605;3001");
}

TEST_P(DemoData, SequencesContinuePastTheDemoIds)
{
    const struct {
        const char* sequence;
        const char* maxId;
    } cases[] = {
        {"talvo_mat.sq_nota_saida", "select max(sequencial_nota_saida) from talvo_mat.nota_saida"},
        {"talvo_ven.sq_item_saida_produto", "select max(id_item_saida_produto) from talvo_ven.item_saida_produto"},
        {"talvo_ven.sq_pedido", "select max(sequencial_pedido) from talvo_ven.pedido"},
        {"talvo_ven.sq_item_pedido", "select max(sequencial_item_pedido) from talvo_ven.item_pedido"},
        {"talvo_ven.sq_romaneio", "select max(sequencial_romaneio) from talvo_ven.romaneio"},
        {"talvo_fin.sq_titulo_receber", "select max(sequencial_titulo_receber) from talvo_fin.titulo_receber"},
        {"talvo_fin.sq_relacionamento_titulo_receb",
         "select max(id_relacionamento_titulo_receb) from talvo_fin.relacionamento_titulo_receber"},
    };
    for (const auto& c : cases) {
        const long long next = std::stoll(q(std::string("select ") + c.sequence + ".nextval from dual"));
        EXPECT_EQ(next, std::stoll(q(c.maxId)) + 1) << c.sequence;
    }
}

TEST_P(DemoData, UserRightsReachThePackage)
{
    talvo::database::registerPackages();
    auto demo = open(options_, "DEMO");
    EXPECT_EQ(query(*demo, "select talvo.pkg_talvo.get_no_delete, talvo.pkg_talvo.get_no_insert from dual"), "1|0");
    // TALVO has no rights row, and so every right
    EXPECT_EQ(q("select talvo.pkg_talvo.get_no_delete from dual"), "NULL");
}

TEST_P(DemoData, SchemaFilesApplyAgainWithoutChange)
{
    const std::string before = q("select count(*) from talvo_mat.nota_saida");
    talvo::database::applySchema(*db);
    EXPECT_EQ(q("select count(*) from talvo_mat.nota_saida"), before);
}

INSTANTIATE_TEST_SUITE_P(Targets, DemoData, talvo::oracle::test::allTargets(),
                         talvo::oracle::test::TargetNames());

TEST(DemoDatabase, EnsureCreatesOnceAndThenLeavesTheFileAlone)
{
    const std::string path = freshPath("sub/ensure.db");
    ASSERT_TRUE(talvo::database::ensureDemoDatabase(path));
    {
        auto c = openFile(path);
        c->execute("update talvo_fin.cliente set razao_social = 'MUDADO' where codigo_cliente = 1");
    }
    EXPECT_FALSE(talvo::database::ensureDemoDatabase(path));
    auto c = openFile(path);
    EXPECT_EQ(query(*c, "select razao_social from talvo_fin.cliente where codigo_cliente = 1"), "MUDADO");
    EXPECT_EQ(query(*c, "select count(*) from talvo_mat.nota_saida where origem <> 'M'"), "8");
}

TEST(DemoDatabase, CreateRefusesAnExistingFile)
{
    const std::string path = freshPath("existing.db");
    {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database");
    }
    EXPECT_THROW(talvo::database::createDemoDatabase(path), std::runtime_error);
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("not a database"));
}

TEST(DemoDatabase, LeftoversOfAnInterruptedRunDoNotGetInTheWay)
{
    const std::string path = freshPath("interrupted.db");
    {
        QFile f(QString::fromStdString(path + ".part"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half a database");
    }
    talvo::database::createDemoDatabase(path);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path + ".part")));
    auto c = openFile(path);
    EXPECT_EQ(query(*c, "select count(*) from talvo_fis.empresa"), "5");
}

TEST(DemoDatabase, AFolderThatCannotBeMadeIsAClearError)
{
    const std::string blocker = freshPath("blocker");
    {
        QFile f(QString::fromStdString(blocker));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    try {
        talvo::database::createDemoDatabase(blocker + "/talvo.db");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("folder"), std::string::npos) << e.what();
    }
}

// A process builds the schema and the demo once and copies them onto each new file: the
// copy must be what running the statements makes, and never land on a database that
// holds anything else.
namespace {

// The objects of a file and the engine's bookkeeping, read from the file itself, leaving
// out the table a case adds.
std::string schemaOf(const std::string& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open " + path;
    }
    std::string out;
    for (const char* sql : {
             "select type || ':' || name || ':' || coalesce(sql, '') from sqlite_schema "
             "where upper(name) not like '%KEEP%' order by type, name",
             "select name || ':' || last_number from \"TALVO$SEQUENCES\" order by name",
             "select table_name || ':' || columns || ':' || name from \"TALVO$CONSTRAINTS\" order by 1",
             "select name || ':' || ddl from \"TALVO$TEMP_TABLES\" order by name",
         }) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            out += reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) + std::string("\n");
        sqlite3_finalize(st);
        out += "#\n";
    }
    sqlite3_close(db);
    return out;
}

} // namespace

TEST(DemoDatabaseCopy, ACopiedSchemaIsTheOneTheStatementsMake)
{
    const std::string copiedPath = freshPath("copied.db"), builtPath = freshPath("built.db");
    auto copied = openFile(copiedPath);
    talvo::database::applySchema(*copied);
    talvo::database::applySchema(*openFile(freshPath("copied-again.db")));
    EXPECT_FALSE(copied->untouchedCopy().empty());

    // a table of its own makes the file not blank: the statements run on it
    auto built = openFile(builtPath);
    built->execute("create table keep (id number)");
    talvo::database::applySchema(*built);
    EXPECT_TRUE(built->untouchedCopy().empty());

    const std::string schema = schemaOf(copiedPath);
    EXPECT_GT(schema.size(), 100000u);
    EXPECT_EQ(schema, schemaOf(builtPath));
    // a global temporary table is each session's own, made for the copy's session too
    copied->execute("insert into talvo.clausula_in (chave, numero) values (0, 1)");
    EXPECT_EQ(query(*copied, "select count(*) from talvo.clausula_in"), "1");
}

TEST(DemoDatabaseCopy, TheDemoIsCopiedOnlyOverTheSchemaLeftAsItWasCopied)
{
    struct Case {
        const char* name;
        // what happens between the schema and the demo: through the same connection, through
        // another one, or nothing
        int change;
        const char* rows;
    } cases[] = {
        {"untouched", 0, "0"},
        {"a row written through the same connection", 1, "1"},
        {"a row written through another connection", 2, "1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string path = freshPath(std::string("demo-copy-") + std::to_string(k.change) + ".db");
        auto c = openFile(path);
        talvo::database::applySchema(*c);
        if (k.change == 1)
            c->execute("insert into talvo_fis.pais (id_pais, codigo_pais, nome) values (9999, '999', 'TERRA')");
        if (k.change == 2)
            openFile(path)->execute(
                "insert into talvo_fis.pais (id_pais, codigo_pais, nome) values (9999, '999', 'TERRA')");
        talvo::database::applyDemoData(*c);
        EXPECT_EQ(query(*c, "select count(*) from talvo_fis.pais where id_pais = 9999"), k.rows);
        EXPECT_EQ(query(*c, "select count(*) from talvo_fis.empresa"), "5");
        EXPECT_EQ(c->untouchedCopy().empty(), k.change != 0);
    }
}
