// The native window's CT-e over the emulated server and the fake authority: its text (no
// mail line, one previous-document issuer), the send one CT-e at a time in the grid's order
// with the answer's status written, the resolve, the selection checks, and the
// cancellation with its refusals, its event inside the package's transaction and the
// category issued outside the system.

#include "edoc/native/U_eDoc_Nativo_CTe.h"
#include "edoc/native/U_eDoc_Nativo_NFeEnvio.h"
#include "tests/edoc/AuthorityFixture.h"
#include "tests/edoc/CTeFixture.h"

#include <QRegularExpression>

using namespace talvo;
using namespace talvo::edoc;
using namespace talvo::edoc::teste_cte;
namespace kit = talvo::edoc::test;

namespace {

// A CT-e key of the fixture's issuer for that number, with its check digit.
QString chaveCTe(int numero)
{
    // The fixed prefix has 25 digits, the zero-padded number 9 and the tail 9, which makes 43; the
    // check digit completes the 44.
    QString k = QStringLiteral("3526111234567800019557001") + QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0'))
                + QStringLiteral("187654321");
    // Modulo 11 from the right, with weights running 2 to 9 and starting again at 2. For number 10
    // the sum is 721, the remainder 6 and the digit 11 - 6 = 5.
    int soma = 0, peso = 2;
    for (int i = k.size() - 1; i >= 0; --i) {
        soma += k[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
    // Number 12 takes this path: its sum is 727 and the remainder 1.
    const int r = soma % 11;
    return k + QString::number(r < 2 ? 0 : 11 - r);
}

// Joins the database and text helpers of CTeTX2 to the fake authority and a CTeNativo whose window
// hooks are recorded. Tests change rows, modo or the authority's next answers, call one entry
// point, then read back the rows, the log lines and the requests received.
class CTeNativoTeste : public CTeTX2 {
protected:
    void SetUp() override
    {
        // The base must run first, since the statements below update and copy the CT-e 8601 that
        // it provides.
        CTeTX2::SetUp();
        kit::freshStart();
        kit::configure(spd, kit::install().cteConfig);
        // the kit's installation is a homologation one; CT-e 10, 11 and 12 are 8601 again, closed
        for (const QString& sql : {
                 QStringLiteral("UPDATE talvo_nfe.parametros SET identificacao_ambiente_nfe = 2"),
                 QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'TRANSPORTES EXEMPLO LTDA', 'SP')"),
                 QStringLiteral("UPDATE talvo_fis.cte SET fechado = 1, numero_cte = numero_documento")})
            executa(sql);
        // The number serves as id_cte, numero_documento and numero_cte at once, so the helpers can
        // take a single integer. Each copy gets its own key, because the sends and the saved files
        // are told apart by it.
        for (int n : {10, 11, 12}) {
            executa(QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, versao_modal, numero_documento, numero_cte, serie, data_emissao, chave_acesso, tipo_cte, tipo_servico, forma_emissao, cfop, cfop_descricao, inicio_id_cidade, fim_id_cidade, tomador_papel, tomador_id_entidade, emitente_id_entidade, remetente_id_entidade, destinatario_id_entidade, valor_prestacao_servico_total, icms_situacao, icms_base_calculo, icms_aliquota, icms_valor, valor_total_carga, produto_predominante, rntrc, remetente_razao_social, situacao, fechado) "
                                   "SELECT %1, codigo_empresa, versao_modal, %1, %1, serie, data_emissao, '%2', tipo_cte, tipo_servico, forma_emissao, cfop, cfop_descricao, inicio_id_cidade, fim_id_cidade, tomador_papel, tomador_id_entidade, emitente_id_entidade, remetente_id_entidade, destinatario_id_entidade, valor_prestacao_servico_total, icms_situacao, icms_base_calculo, icms_aliquota, icms_valor, valor_total_carga, produto_predominante, rntrc, remetente_razao_social, 'D', 1 FROM talvo_fis.cte WHERE id_cte = 8601")
                        .arg(n)
                        .arg(chaveCTe(n)));
            // Copying the header row brings no child rows, so each CT-e gets its own load and
            // vehicle here, with the plate made from the number, such as ABC1D10.
            executa(QStringLiteral("INSERT INTO talvo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade) VALUES (%1, %1, '01', 'KG', 850)").arg(n));
            executa(QStringLiteral("INSERT INTO talvo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, capacidade_kg, tipo_propriedade_veiculo) VALUES (%1, %1, 'ABC1D%1', 'SP', 30000, 'P')").arg(n));
        }
        cte = std::make_unique<nativo::CTeNativo>(spd, db.get());
        // Reduces the colour to a prefix, R for red, G for green and K for anything else, so that
        // one string checks both text and colour.
        cte->exibirLog = [this](const QString& t, const QColor& c) {
            linhas << (c == QColor(255, 0, 0) ? QStringLiteral("R:") : c == QColor(0, 128, 0) ? QStringLiteral("G:") : QStringLiteral("K:")) + t;
        };
        // The answer handler has a log hook of its own. It is assigned after the one above has
        // been set, and both write to linhas, which keeps a single list in the real order of the
        // messages.
        cte->retorno.exibirLog = cte->exibirLog;
        cte->avisar = [this](const QString& t) { avisos << t; };
        cte->erro = [this](const QString& t) { erros << t; };
        // Returns the member's current value at each call, so a test can switch the mode after
        // SetUp.
        cte->modoCTe = [this] { return modo; };
        cte->motivoContingencia = [this] { return motivo; };
        cte->atualizarSelecao = [this] { ++atualizacoes; };
        cte->agora = [] { return QDateTime(QDate(2026, 11, 20), QTime(9, 30)); };
        modo.codigo = 1;
        modo.descricao = QStringLiteral("Normal");
    }

    // The CT-e of those numbers under key 1, as the selection query reads them.
    std::vector<CTeSelecionado> selecao(const std::vector<int>& numeros)
    {
        // Clearing key 1 first keeps the stored ids equal to the returned list, also when the list
        // is empty. The status is a snapshot taken here, so a test has to adjust its rows before
        // calling this.
        executa(QStringLiteral("DELETE FROM talvo.clausula_in WHERE chave = 1"));
        std::vector<CTeSelecionado> r;
        for (int n : numeros) {
            executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (1, %1)").arg(n));
            db::Query q;
            q.SetDatabase(db.get());
            q.SQL().setLines({QStringLiteral("SELECT id_cte, numero_cte, serie, situacao, chave_acesso, forma_emissao FROM talvo_fis.cte WHERE id_cte = %1").arg(n)});
            q.Open();
            // Filled by position: the order of the SELECT columns must match the order of the
            // fields in CTeSelecionado.
            r.push_back({q.Fields()[0]->AsFloat(), q.Fields()[1]->AsString(), q.Fields()[2]->AsString(), q.Fields()[3]->AsString(),
                         q.Fields()[4]->AsString(), q.Fields()[5]->AsInteger()});
        }
        return r;
    }
    // Returns the requested columns joined with bars and a null as "-", so one comparison covers
    // several columns, for example "P|1". The columns are raw SQL, which lets callers wrap values
    // that vary in NVL2.
    QString estado(int id, const QString& colunas = QStringLiteral("situacao"))
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM talvo_fis.cte WHERE id_cte = %1").arg(id)});
        q.Open();
        QStringList r;
        for (int i = 0; i < q.FieldCount(); ++i)
            r << (q.Fields()[i]->IsNull() ? QStringLiteral("-") : q.Fields()[i]->AsString());
        return r.join(u'|');
    }
    // The keys of the CT-e the authority received, in order.
    static QStringList chavesEnviadas()
    {
        QStringList r;
        // Looks only at the reception service, leaving queries and events out. A document without
        // a 44-digit Id would add an empty string, so it would still show up in the comparison.
        for (const auto& req : kit::fake().requests())
            if (req.service == "CTeRecepcaoSincV4")
                r << QRegularExpression(QStringLiteral("Id=\"CTe(\\d{44})\"")).match(QString::fromStdString(req.document)).captured(1);
        return r;
    }
    static int pedidos(const char* servico)
    {
        int n = 0;
        for (const auto& req : kit::fake().requests())
            n += req.service == servico;
        return n;
    }

    // Declared before cte, so it is destroyed after the object that was built on it.
    fiscalkit::KitCTe spd;
    std::unique_ptr<nativo::CTeNativo> cte;
    TFormaEmissao modo;
    QString motivo;
    QStringList linhas, avisos, erros;
    int atualizacoes = 0;
};

} // namespace

TEST_F(CTeNativoTeste, TheTextHasNoMailLineAndConvertsWithTheKit)
{
    TCTe te;
    te.id_cte = 8601;
    // The golden text is compared under environment 1, so the 2 written by SetUp has to be
    // replaced before the text is built.
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET identificacao_ambiente_nfe = 1"));
    cte->montarTX2CTe(te);
    QStringList esperado = golden(QStringLiteral("cte_normal_tomador4.tx2"));
    // The golden file has a mail line that this text lacks. Dropping it from the expected side
    // lets all the remaining lines be compared in order.
    esperado.removeIf([](const QString& l) { return l.startsWith(QLatin1String("emaildestinatario=")); });
    EXPECT_EQ(txt(te.CTe), txt(esperado));
    EXPECT_EQ(txt(te.chave_acesso), txt(Chave));
    EXPECT_EQ(txt(falhaEsquema(te.CTe)), "");
    EXPECT_TRUE(linhas.isEmpty()) << txt(linhas);
}

TEST_F(CTeNativoTeste, TwoIssuersOfPreviousDocumentsWriteOneGroupWithEveryKey)
{
    // two keys of different issuers, the role unset: each issuer comes from its key's CNPJ
    const QString k1 = QStringLiteral("35261034567890000130570010000001111000000016");
    const QString k2 = QStringLiteral("35261098765432000198570010000001121000000024");
    executa(QStringLiteral("INSERT INTO talvo_fis.cte_docanterior (id_cte_docanterior, id_cte, chave_acesso) VALUES (1, 8601, '%1')").arg(k1));
    executa(QStringLiteral("INSERT INTO talvo_fis.cte_docanterior (id_cte_docanterior, id_cte, chave_acesso) VALUES (2, 8601, '%1')").arg(k2));
    TCTe te;
    te.id_cte = 8601;
    cte->montarTX2CTe(te);
    const int inicio = te.CTe.indexOf(QStringLiteral("incluiremiDocAnt"));
    ASSERT_GE(inicio, 0) << txt(te.CTe);
    EXPECT_EQ(te.CTe.count(QStringLiteral("incluiremiDocAnt")), 1);
    // The slice has 12 lines: the opening and four issuer fields, three lines for each key, and
    // the closing. The issuer fields are those of the first key; the second key is listed in the
    // same group without its own issuer.
    EXPECT_EQ(txt(te.CTe.mid(inicio, 12)),
              txt(QStringList{"incluiremiDocAnt", "CNPJ_284=34567890000130", "IE_286=333444555666", "UF_287=SP",
                              "xNome_288=DEPOSITO CENTRAL", "incluiridDocAntEle", "chCTe_1410=" + k1, "salvaridDocAntEle",
                              "incluiridDocAntEle", "chCTe_1410=" + k2, "salvaridDocAntEle", "salvaremiDocAnt"}));
}

TEST_F(CTeNativoTeste, TheChecksNameTheCTeByItsKey)
{
    // Seven digits, one more than the message allows. Vehicle 1 is the one with plate ABC1D23,
    // which the message has to name.
    executa(QStringLiteral("UPDATE talvo_fis.cte_veiculo SET capacidade_kg = 1234567 WHERE id_cte_veiculo = 1"));
    EXPECT_FALSE(cte->validarTagsCTe(Chave, 8601));
    EXPECT_EQ(txt(linhas), txt(QStringList{"R:", "R:ERRO TAG CTe " + Chave + ".O campo Capacidade (KG) do Veículo ABC1D23 ultrapassou 6 caracteres."}));
    // An empty state passes, and so does a valid one in lower case. "PS" has the letters of SP in
    // the wrong order and must fail, which a check of single letters would not notice.
    const std::pair<const char*, bool> ufs[] = {{"", true}, {"SP", true}, {"fn", true}, {"PS", false}, {"XX", false}};
    for (const auto& [uf, valida] : ufs)
        EXPECT_EQ(nativo::CTeNativo::ufValida(QString::fromLatin1(uf)), valida) << uf;
}

TEST_F(CTeNativoTeste, SelectionChecksWarnAndRefuse)
{
    // A row gives the SQL to run first, the CT-e to select, the operation ("E" to send, "R" to
    // resolve), the mode's description and the expected warnings. No warnings means that the check
    // must return true.
    struct Caso {
        const char* nome;
        QStringList ajustes;
        std::vector<int> ctes;
        const char* operacao;
        QString modo;
        QStringList avisos;
    };
    const QString soEnviar = QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso tenha CTe em Processamento.");
    const QList<Caso> casos{
        {"a sound selection", {}, {10, 11}, "E", "Normal", {}},
        {"nothing selected", {}, {}, "E", "Normal", {"Atenção! Selecione um CTe para prosseguir! "}},
        {"one in processing", {"UPDATE talvo_fis.cte SET situacao = 'P' WHERE id_cte = 11"}, {10, 11}, "E", "Normal", {soEnviar}},
        {"one still open", {"UPDATE talvo_fis.cte SET fechado = 0 WHERE id_cte = 10"}, {10}, "E", "Normal", {soEnviar}},
        {"a resolve of typing CT-e", {}, {10}, "R", "Normal",
         {"Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão enviar caso tenha CTe em Digitação."}},
        {"FS-DA without a reason", {}, {10}, "E", "FS-DA", {"Atenção! Informe o motivo da Contingência para prosseguir! "}},
    };
    for (const Caso& c : casos) {
        for (const QString& sql : c.ajustes)
            executa(sql);
        avisos.clear();
        // Only the description changes while the code stays 1, so the FS-DA case shows that the
        // need for a reason follows the description. motivo is empty in every case.
        modo.descricao = c.modo;
        // selecao runs after the adjustments and so sees the changed status. It does not read
        // fechado, so the check must get that from the database to refuse a CT-e that is still
        // open.
        EXPECT_EQ(cte->validarSelecaoCTe(selecao(c.ctes), QString::fromLatin1(c.operacao)), c.avisos.isEmpty()) << c.nome;
        EXPECT_EQ(txt(avisos), txt(c.avisos)) << c.nome;
        // Puts the three rows back to closed and typing, so that an adjustment made for one case
        // does not decide the next.
        executa(QStringLiteral("UPDATE talvo_fis.cte SET situacao = 'D', fechado = 1 WHERE id_cte IN (10, 11, 12)"));
    }
}

TEST_F(CTeNativoTeste, ASendGoesOneCTeAtATimeInTheGridOrder)
{
    // The grid's order wins over the selection's 10, 11, 12. Number 7 is in the grid but not
    // selected, and must be skipped without a request.
    cte->numerosNaOrdemDaGrade = [] { return QStringList{"12", "7", "10", "11"}; };
    cte->enviarCTeFacade(selecao({10, 11, 12}));
    EXPECT_EQ(txt(chavesEnviadas()), txt(QStringList{chaveCTe(12), chaveCTe(10), chaveCTe(11)}));
    for (int n : {10, 11, 12}) {
        // The protocol's value is not fixed by the test, so NVL2 only shows whether one was
        // stored.
        EXPECT_EQ(txt(estado(n, QStringLiteral("situacao, forma_emissao, NVL2(numero_protocolo, 'N', '-'), usuario_transmissao"))),
                  "A|1|N|VENDAS")
            << n;
        // The stored XML must equal the file the kit left in its folder, named after the key with
        // the suffix "-cte.xml".
        EXPECT_EQ(txt(estado(n, QStringLiteral("arquivo_cte"))),
                  txt(kit::readFile(spd.DiretorioXmlTomadorServico() + chaveCTe(n) + QStringLiteral("-cte.xml"))));
    }
    EXPECT_TRUE(estado(12, QStringLiteral("arquivo_tx2")).startsWith(QStringLiteral("incluirCTe\r\nversao_2=4.00")));
    ASSERT_GE(linhas.size(), 4);
    // The first three lines all belong to CT-e 12: sent, waiting and answered before the next one
    // appears. That is the visible proof that a send completes its cycle one CT-e at a time.
    EXPECT_EQ(txt(linhas.mid(0, 3)), txt(QStringList{"K:CTe 12 enviado a SEFAZ.", "K:CTe 12 aguardando retorno da SEFAZ",
                                                     "G:CTe: 000000012 : Resultado: 100  Autorizado o uso"}));
    // The grid is refreshed once for the whole send, not once per CT-e.
    EXPECT_EQ(atualizacoes, 1);
    EXPECT_TRUE(avisos.isEmpty()) << txt(avisos);
}

TEST_F(CTeNativoTeste, EachAnswerWritesItsStatus)
{
    // 10 rejected without a file of its key, 11 rejected with one the kit left, 12 denied
    kit::fake().answer("CTeRecepcaoSincV4", kit::TaxAnswer::Rejected, 2);
    // Answers are used up in the order they were set, so two rejections followed by one denial
    // fall on 10, 11 and 12. No grid order is set here, and the selection is sent as given.
    kit::fake().answer("CTeRecepcaoSincV4", kit::TaxAnswer::Denied, 1);
    QDir().mkpath(spd.DiretorioXmlTomadorServico());
    // Placed before the send under the name the kit would use for 11. CT-e 10 has no such file, so
    // the two rejections differ only in what can be stored in arquivo_cte.
    QFile f(spd.DiretorioXmlTomadorServico() + chaveCTe(11) + QStringLiteral("-cte.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<cteProc/>");
    f.close();
    cte->enviarCTeFacade(selecao({10, 11, 12}));
    // A rejection leaves the CT-e in "P", with or without a file; only the denial below changes
    // the status to "G".
    EXPECT_EQ(txt(estado(10, QStringLiteral("situacao, NVL2(arquivo_cte, 'X', '-')"))), "P|-");
    EXPECT_EQ(txt(estado(11, QStringLiteral("situacao, arquivo_cte"))), "P|<cteProc/>");
    EXPECT_EQ(txt(estado(12)), "G");
    EXPECT_TRUE(linhas.contains(QStringLiteral("R:CTe: 000000010 : Resultado: 225  Rejeicao: Falha no Schema XML")))
        << txt(linhas);
}

TEST_F(CTeNativoTeste, AFailedSendStopsTheRestAndKeepsTheCTeInProcessing)
{
    kit::fake().answer("CTeRecepcaoSincV4", kit::TaxAnswer::Http500, 1);
    cte->enviarCTeFacade(selecao({10, 11}));
    // The authority records the request even though it answers with an error, so the single key
    // shows that 11 was never tried.
    EXPECT_EQ(txt(chavesEnviadas()), txt(QStringList{chaveCTe(10)}));
    // The outcome of this send is unknown, so the CT-e stays in "P", the status the resolve
    // accepts. CT-e 11 keeps "D" and can still be sent.
    EXPECT_EQ(txt(estado(10, QStringLiteral("situacao, forma_emissao"))), "P|1");
    EXPECT_EQ(txt(estado(11)), "D");
    // The refresh also happens after a failure, so the grid shows the new status.
    EXPECT_EQ(atualizacoes, 1);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_TRUE(linhas.last().startsWith(QStringLiteral("R:"))) << txt(linhas);
}

TEST_F(CTeNativoTeste, TheResolveAsksTheAuthorityInNormalModeOnly)
{
    modo = {5, QStringLiteral("FS-DA")};
    // CT-e 10 is still in "D" here, yet the only warning concerns the mode. The mode is therefore
    // checked first, and no query reaches the authority.
    cte->resolverCTeFacade(selecao({10}));
    EXPECT_EQ(txt(avisos), "Atenção! Somente é possível utilizar o Resolve no modo Normal!");
    EXPECT_EQ(pedidos("CTeConsultaV4"), 0);

    // 10 authorised at the authority, 11 unknown to it
    avisos.clear();
    modo = {1, QStringLiteral("Normal")};
    executa(QStringLiteral("UPDATE talvo_fis.cte SET situacao = 'P' WHERE id_cte IN (10, 11)"));
    // Only 10 is known to the authority, so its answers to the two queries differ. 10 becomes "A"
    // with a protocol, while 11 returns to "D", from where it can be sent again.
    kit::fake().authorise(chaveCTe(10).toStdString(), "cte");
    cte->resolverCTeFacade(selecao({10, 11}));
    EXPECT_TRUE(avisos.isEmpty()) << txt(avisos);
    EXPECT_EQ(pedidos("CTeConsultaV4"), 2);
    EXPECT_EQ(txt(estado(10, QStringLiteral("situacao, NVL2(numero_protocolo, 'N', '-')"))), "A|N");
    EXPECT_EQ(txt(estado(11, QStringLiteral("situacao, forma_emissao"))), "D|1");
    EXPECT_EQ(txt(linhas.mid(0, 3)), txt(QStringList{"K:Consultando CTe ...", "K:Processando retorno...",
                                                     "G:CTe: 000000010 : Resultado: 100  Autorizado o uso do CT-e"}));
}

namespace {

// Starts from CT-e 10 and 11 already authorised, with the same protocol stored in the database and
// at the authority. Number 12 remains in typing.
class CancelamentoCTe : public CTeNativoTeste {
protected:
    void SetUp() override
    {
        // Creates the rows and resets the fake authority, so it has to come before the
        // authorisations below.
        CTeNativoTeste::SetUp();
        // 10 and 11 authorised at the authority and here
        for (int n : {10, 11}) {
            kit::fake().authorise(chaveCTe(n).toStdString(), "cte", QStringLiteral("1352600000000%1").arg(n).toStdString());
            executa(QStringLiteral("UPDATE talvo_fis.cte SET situacao = 'A', numero_protocolo = '1352600000000%1' WHERE id_cte = %1").arg(n));
        }
        cte->justificativa = QStringLiteral("FRETE EMITIDO EM DUPLICIDADE");
        cte->cancelamento_nota = true;
    }
    // Counts the events that reached the authority, which separates a cancellation made there from
    // one refused or recorded only in the database.
    int eventos() const { return pedidos("CTeRecepcaoEventoV4"); }
};

} // namespace

TEST_F(CancelamentoCTe, TheSelectionMustBeAuthorised)
{
    // Only 11 leaves the authorised status, and only 11 may be named in the warning even though 10
    // is selected with it.
    executa(QStringLiteral("UPDATE talvo_fis.cte SET situacao = 'P' WHERE id_cte = 11"));
    EXPECT_FALSE(cte->verificaSelecaoCancelamentoCTe(selecao({10, 11})));
    EXPECT_FALSE(cte->verificaSelecaoCancelamentoCTe({}));
    // Both are authorised again, but 11 now has emission form 3. The selection is refused until
    // the hook below reports mode 3, so what is compared is the CT-e's form against the current
    // mode.
    executa(QStringLiteral("UPDATE talvo_fis.cte SET situacao = 'A', forma_emissao = 3 WHERE id_cte = 11"));
    EXPECT_FALSE(cte->verificaSelecaoCancelamentoCTe(selecao({10, 11})));
    cte->codigoModoNFe = [] { return 3; };
    EXPECT_TRUE(cte->verificaSelecaoCancelamentoCTe(selecao({10, 11})));
    // Four calls leave three warnings, so the accepted selection added none.
    EXPECT_EQ(txt(avisos), txt(QStringList{
                               "Não é permitido o cancelamento da(s) CTe(s) 11 pois somente é permitido o cancelamento de CTe Autorizadas! ",
                               "Atenção! Selecione uma CTe para prosseguir! ",
                               "Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada transmitida em Contigência SCAN "}));
}

TEST_F(CancelamentoCTe, RefusalsLeaveTheCTeAuthorised)
{
    struct Caso {
        const char* nome;
        QStringList ajustes;
        QString aviso; // empty: cancelled
    };
    const QString mdfe = QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"%1\"!");
    // The cases share one database and run in this order. The receipt inserted by the fourth is
    // still there for the fifth, which marks it as cancelled; a cancelled MDF-e and a cancelled
    // receipt no longer block.
    const QList<Caso> casos{
        {"typing", {"UPDATE talvo_fis.cte SET situacao = 'D' WHERE id_cte = 10"},
         "Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!"},
        {"on an authorised MDF-e", {"UPDATE talvo_fis.mdfe SET situacao_mdfe = 'A' WHERE id_mdfe = 1"}, mdfe.arg("Autorizado")},
        {"on a closed MDF-e", {"UPDATE talvo_fis.mdfe SET situacao_mdfe = 'E' WHERE id_mdfe = 1"}, mdfe.arg("Encerrado")},
        {"a title partly received",
         {"INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor) VALUES (1, 41, TRUNC(SYSDATE), 120)"},
         "Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do Titulo se quiser continuar o Cancelamento!"},
        {"on a cancelled MDF-e, the title's receipt cancelled",
         {"UPDATE talvo_fis.mdfe SET situacao_mdfe = 'C' WHERE id_mdfe = 1",
          "UPDATE talvo_fin.recebimento_titulo SET cancelado = 1"},
         {}},
    };
    // Links CT-e 10 to MDF-e 1, in typing, and to title 41. Neither link blocks by itself: the
    // refusals come from the MDF-e's status or from a receipt that still counts.
    executa(QStringLiteral("INSERT INTO talvo_fis.mdfe (id_mdfe, codigo_empresa, situacao_mdfe) VALUES (1, 1, 'D')"));
    executa(QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte) VALUES (1, 1, 10)"));
    executa(QStringLiteral("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor) VALUES (41, 1, 350)"));
    executa(QStringLiteral("INSERT INTO talvo_fis.cte_titulo_receber (id_cte_titulo_receber, sequencial_titulo_receber, id_cte) VALUES (1, 41, 10)"));
    nativo::RetornoNFeNativo retornoNFe(db.get());
    fiscalkit::KitNFe nfe;
    nativo::EnvioNFeNativo envioNFe(nfe, retornoNFe, db.get());
    // The MDF-e check is borrowed from the NF-e sender. The lambda captures it by reference, so
    // envioNFe and the objects it uses must live as long as the loop.
    cte->verificarVinculoMDFe = [&](double id, QString& d) { return envioNFe.verificarVinculoMDFe(int(id), 0, d); };
    for (const Caso& c : casos) {
        for (const QString& sql : c.ajustes)
            executa(sql);
        avisos.clear();
        cte->cancelarCTe(10);
        EXPECT_EQ(txt(avisos), txt(c.aviso.isEmpty() ? QStringList{} : QStringList{c.aviso})) << c.nome;
        // A refused CT-e keeps the status it had. That is "A" except in the first case, recognised
        // by the 'D' in its adjustment, which put the CT-e in typing.
        EXPECT_EQ(txt(estado(10)), c.aviso.isEmpty() ? "C" : c.ajustes.front().contains(QLatin1String("'D'")) ? "D" : "A") << c.nome;
        // A refusal must come before the event is sent, otherwise the authority would hold a
        // cancellation that the database does not.
        EXPECT_EQ(eventos(), c.aviso.isEmpty() ? 1 : 0) << c.nome;
        if (c.aviso.isEmpty())
            break;
        // Undoes the status changes so the next case is refused for its own reason: with the MDF-e
        // back in "D", the fourth case can only fail on the title.
        executa(QStringLiteral("UPDATE talvo_fis.cte SET situacao = 'A' WHERE id_cte = 10"));
        executa(QStringLiteral("UPDATE talvo_fis.mdfe SET situacao_mdfe = 'D'"));
    }
}

TEST_F(CancelamentoCTe, AnAcceptedEventCancelsWithItsProtocolAndXml)
{
    // a blank justification takes the stored one
    executa(QStringLiteral("UPDATE talvo_fis.cte SET justificativa_cancelamento = 'CARGA NAO EMBARCADA' WHERE id_cte = 10"));
    // Spaces alone count as blank, so the reason stored in the row is the one expected in the
    // request and in the final state.
    cte->justificativa = QStringLiteral("  ");
    // Caught only to put the error's own text in the test report.
    try {
        cte->cancelarCTe(10);
    } catch (const ErroManager& e) {
        FAIL() << txt(e.texto());
    }
    EXPECT_EQ(eventos(), 1);
    EXPECT_EQ(txt(estado(10, QStringLiteral("situacao, justificativa_cancelamento, usuario_cancelamento, "
                                            "NVL2(numero_protocolo_cancelamento, 'N', '-'), NVL2(data_cancelamento, 'D', '-'), "
                                            "NVL2(xml_cancelamento, 'X', '-')"))),
              "C|CARGA NAO EMBARCADA|VENDAS|N|D|X");
    EXPECT_TRUE(estado(10, QStringLiteral("xml_cancelamento")).contains(QStringLiteral("<cStat>135</cStat>")));
    // Cancelling sends the event last, so the final request received is the one to inspect.
    const auto req = kit::fake().requests().back();
    EXPECT_NE(req.document.find("<xJust>CARGA NAO EMBARCADA</xJust>"), std::string::npos) << req.document;
    // The event's time comes from the fixed agora hook, 09:30, written with the -03:00 offset.
    EXPECT_NE(req.document.find("<dhEvento>2026-11-20T09:30:00-03:00</dhEvento>"), std::string::npos) << req.document;
    EXPECT_EQ(txt(linhas), txt(QStringList{"K:Configurando Cancelamento...", "K:Carregando dados Cancelamento...",
                                           "K:Recebendo Retorno...", "G:", "G:Evento registrado e vinculado a CT-e"}));
    // An accepted event must also end the transaction. One left open would keep the change
    // uncommitted and spill into the next operation.
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(CancelamentoCTe, ARefusedEventRollsThePackageBack)
{
    kit::fake().answer("CTeRecepcaoEventoV4", kit::TaxAnswer::EventRejected);
    EXPECT_THROW(cte->cancelarCTe(10), ErroManager);
    // The cancellation's date and protocol are empty after the rollback. The status reads "P", not
    // the "A" given by SetUp, so that change is not undone with them.
    EXPECT_EQ(txt(estado(10, QStringLiteral("situacao, NVL2(data_cancelamento, 'D', '-'), NVL2(numero_protocolo_cancelamento, 'N', '-')"))),
              "P|-|-");
    // The user gets this general message through the erro hook, in addition to the exception that
    // the caller receives.
    EXPECT_EQ(txt(erros), "Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo \"Progresso\" !");
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(CancelamentoCTe, ACTeIssuedOutsideTheSystemIsCancelledHereOnly)
{
    executa(QStringLiteral("INSERT INTO talvo_fis.categoria_cte (id_categoria_cte, descricao, documento_emitido_fora_sistema) VALUES (7, 'EMITIDO FORA', 1)"));
    // The category alone makes the difference: 11 is authorised at the authority just like 10, but
    // no event is sent and the row is still cancelled with a date.
    executa(QStringLiteral("UPDATE talvo_fis.cte SET id_categoria_cte = 7 WHERE id_cte = 11"));
    cte->cancelarCTe(11);
    EXPECT_EQ(eventos(), 0);
    EXPECT_EQ(txt(estado(11, QStringLiteral("situacao, NVL2(data_cancelamento, 'D', '-')"))), "C|D");
    EXPECT_FALSE(db->InTransaction());
}

// Calls the answer check directly with chosen codes. Code 135 is exercised by the accepted event
// above, so this test covers 101 and a refused code.
TEST_F(CancelamentoCTe, OnlyCodes101And135AreAccepted)
{
    // The method writes inside the caller's transaction, so the test opens one itself. After the
    // rollback the status is "A" again, which shows that the method does not commit on its own.
    db->StartTransaction();
    // The date arrives as day/month/year text and is read back in the same format, so swapping day
    // and month would be noticed.
    EXPECT_EQ(txt(cte->validaRetornoCancelamentoCTe("1352600001", "101", "Cancelamento homologado", "J", 10, "20/11/2026 09:31:00")), "101");
    EXPECT_EQ(txt(estado(10, QStringLiteral("situacao, numero_protocolo_cancelamento, justificativa_cancelamento, "
                                            "TO_CHAR(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')"))),
              "C|1352600001|J|20/11/2026 09:31:00");
    db->Rollback();
    EXPECT_EQ(txt(estado(10)), "A");
    try {
        cte->validaRetornoCancelamentoCTe("", "573", "Rejeição: Duplicidade de evento", "J", 10, "");
        // Reached only if no exception was thrown; without it, an accepted 573 would let the test
        // pass.
        ADD_FAILURE() << "573 accepted";
    } catch (const ErroManager& e) {
        EXPECT_EQ(txt(e.texto()), "Rejeição: Duplicidade de evento");
    }
}

TEST_F(CTeNativoTeste, EachLayoutBranchWritesItsText)
{
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET identificacao_ambiente_nfe = 1"));
    // Pairs each layout version with its expected text. The version that row 8601 starts with is
    // covered by the test of the text without a mail line.
    const std::pair<const char*, const char*> casos[] = {
        {"2.00", "cte_nativo_antes300_tomador2.tx2"},
        {"3.00", "cte_nativo_300_tomador2.tx2"},
    };
    for (const auto& [versao, arquivo] : casos) {
        // Both passes rewrite the same row and start from a new TCTe, so nothing from the first
        // text can reach the second. The taker role is set to 2 to match the golden files.
        executa(QStringLiteral("UPDATE talvo_fis.cte SET versao_modal = '%1', tomador_papel = 2 WHERE id_cte = 8601").arg(QLatin1String(versao)));
        TCTe te;
        te.id_cte = 8601;
        cte->montarTX2CTe(te);
        // Compared whole, with no line removed from the expected side.
        EXPECT_EQ(txt(te.CTe), txt(golden(QString::fromLatin1(arquivo)))) << versao;
    }
}
