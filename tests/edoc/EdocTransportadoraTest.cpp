// The carriers' notice of the sent load lists: ten notes to an e-mail, one notification
// per address, and the lines for a carrier without template or addresses.

#include "edoc/U_eDocTransportadora.h"
#include "tests/edoc/EdocDialogFixture.h"

using namespace talvo;

namespace {

// Each test starts from six load lists, 900 to 905, spread over four carriers and two companies,
// and hands a query of chosen notes to EnviarEmailTransportadora. The outcome is checked in two
// places: the lines passed to registra, which end up in log, and the rows of talvo.notificacao.
// The expected mail text is built by nota(), whose arithmetic on the note id mirrors that of
// romaneio(), so the two must be changed together.
class Transportadora : public test::EdocDialogFixture {
protected:
    void SetUp() override
    {
        EdocDialogFixture::SetUp();
        // Carrier 1 has a template and three addresses, carrier 2 an address but no template,
        // carrier 3 a template but no address. Carrier 4 shares entity 600 and template 5 with
        // carrier 1, so its sending flag of 0 is what must keep it out. The load list tag is in
        // lower case in the subject and in capitals in the message, and both must be filled in.
        for (const char* s : {
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, mail_faturamento_saida) VALUES (1, 'Frigorifico Serra', 'fat@serra.com.br')",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, mail_faturamento_saida) VALUES (2, 'Serra Filial', 'filial@serra.com.br')",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome) VALUES (600, 'Rapido Sul')",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome) VALUES (601, 'Sem Texto')",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome) VALUES (602, 'Sem Email')",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (1, 600, 'FA', 'a@rapidosul.com.br')",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (2, 600, 'CO', 'b@rapidosul.com.br')",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (3, 600, 'FI', 'c@rapidosul.com.br')",
                 "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (4, 601, 'FA', 'x@semtexto.com.br')",
                 "INSERT INTO talvo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, enviar_email_transportadora, id_auto_texto) VALUES (1, 600, 'Rapido Sul', 1, 5)",
                 "INSERT INTO talvo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, enviar_email_transportadora, id_auto_texto) VALUES (2, 601, 'Sem Texto', 1, NULL)",
                 "INSERT INTO talvo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, enviar_email_transportadora, id_auto_texto) VALUES (3, 602, 'Sem Email', 1, 5)",
                 "INSERT INTO talvo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, enviar_email_transportadora, id_auto_texto) VALUES (4, 600, 'Nao Quer', 0, 5)",
                 "INSERT INTO talvo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES (5, 3, "
                 "'Romaneio <sequencial_romaneio> - <Razao_Social_Transportadora>', "
                 "'Carga <SEQUENCIAL_ROMANEIO> placa <placa_veiculo>:' || CHR(13) || CHR(10) || '<lista_dados_notas>Att, <razao_social_empresa>')",
             })
            executa(QString::fromUtf8(s));
        // load list -> carrier, company, notes
        romaneio(900, 1, 1, 23);
        // Exactly ten notes, the edge of the page size: one mail and no continuation mark.
        romaneio(901, 1, 2, 10);
        romaneio(902, 2, 1, 1);
        romaneio(903, 3, 1, 1);
        romaneio(904, 4, 1, 1);
        romaneio(905, 1, 1, 2);
    }

    // Writes one load list and its notes. Note ids are r * 100 + i, so list 900 owns 90001 to
    // 90023; more than 99 notes would break the % 100 by which nota() gets back to i. The plate
    // ends in the last two digits of r: ABC1D00 for 900, ABC1D05 for 905.
    void romaneio(int r, int transp, int empresa, int notas)
    {
        executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, "
                               "placa_veiculo) VALUES (%1, %2, %3, 'ABC1D%4')")
                    .arg(r)
                    .arg(empresa)
                    .arg(transp)
                    .arg(r % 100, 2, 10, QLatin1Char('0')));
        // The first note of a list gets status P and the rest A, so a list of one note has nothing
        // authorised until a test updates it.
        for (int i = 1; i <= notas; ++i) {
            const int id = r * 100 + i;
            executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, "
                                   "data_emissao, chave_acesso, valor_total, situacao) VALUES (%1, %2, %3, "
                                   "TO_DATE('05/03/2026', 'DD/MM/YYYY'), 'CH%1', 1234.56, '%4')")
                        .arg(id)
                        .arg(empresa)
                        .arg(1000 + i)
                        .arg(i == 1 ? QStringLiteral("P") : QStringLiteral("A")));
            // %1 stands twice, so the outgoing note and its fiscal note share one id. Note and
            // order numbers restart at 1001 and 5001 in each list; in the mail text only the
            // access key tells the lists apart.
            executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, "
                                   "nota_saida, sequencial_pedido, peso_bruto, sequencial_romaneio) VALUES (%1, %2, %1, %3, %4, 100.5, %5)")
                        .arg(id)
                        .arg(empresa)
                        .arg(1000 + i)
                        .arg(5000 + i)
                        .arg(r));
        }
    }

    // The chosen notes, in the order given; the first of each list is in processing.
    std::unique_ptr<db::Query> selecao(const QString& ids)
    {
        // The sort makes the order of the ids in the argument irrelevant: 90005 given before 90002
        // is still read after it.
        return consulta(QStringLiteral("SELECT situacao, id_nota_fiscal, codigo_empresa FROM talvo_nfe.nota_fiscal "
                                       "WHERE id_nota_fiscal IN (%1) ORDER BY id_nota_fiscal").arg(ids));
    }

    QStringList log;
    // Lines about a carrier that cannot be mailed must come in black too. Another colour fails the
    // test, but the text is still logged, so the later comparison of log stays meaningful.
    std::function<void(const QString&, const QColor&)> registra = [this](const QString& t, const QColor& c) {
        EXPECT_EQ(c, QColor(Qt::black)) << t.toStdString();
        log << t;
    };
};

// Expected text of one note, from its full id: 90002 gives order 5002, note 1002 and key CH90002.
// Weight and value repeat what romaneio() stores, now with a decimal comma. The space after Kg and
// the closing blank line are part of the comparison.
QString nota(int i)
{
    return QStringLiteral("     Pedido: %1\r\n     Nota: %2\r\n     Data: 05/03/2026\r\n     Chave de Acesso: CH%3\r\n"
                          "     Peso Bruto: 100,5 Kg \r\n     Valor Total: R$ 1234,56\r\n\r\n")
        .arg(5000 + i % 100)
        .arg(1000 + i % 100)
        .arg(i);
}

} // namespace

TEST_F(Transportadora, TenNotesToAMailAndEachListNamesItsOwnNote)
{
    // Chosen: 900's notes 1 (in processing), 2 and 5, so its mails name 90002; 901's note 3, of
    // company 2; the single notes of 902 to 904, authorised here; 905's first note, in processing,
    // so 905 is not mailed. 904's carrier asked for no mail.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (90201, 90301, 90401)"));
    auto sel = selecao(QStringLiteral("90001, 90005, 90002, 90103, 90201, 90301, 90401, 90501"));
    edoc::EnviarEmailTransportadora(*sel, registra);
    const QString enviado900 = QStringLiteral("E-mail do Romaneio (900) enviado para Transportadora (1).");
    // Carrier 3 (list 903) is reported before carrier 2 (list 902) because the lists run
    // downwards. 905 and 904 leave no line at all. 900 is logged three times, once for each mail
    // and not for each address.
    EXPECT_EQ(log, (QStringList{QStringLiteral("Enviando e-mail para Transportadora ..."),
                                QStringLiteral("Nenhum e-mail da Transportadora (3) configurado!"),
                                QStringLiteral("Texto de E-mail da Transportadora (2) não configurado!"),
                                QStringLiteral("E-mail do Romaneio (901) enviado para Transportadora (1)."), enviado900,
                                enviado900, enviado900, QStringLiteral("Envio de email para Transportadora finalizado.")}));

    auto n = consulta(QStringLiteral(
        "SELECT id_notificacao, id_processo_notificacao, tipo, remetente, destinatario, assunto, mensagem, enviado, tabela, "
        "chave, codigo_empresa, TO_CHAR(data_criacao, 'HH24:MI:SS') hora FROM talvo.notificacao ORDER BY id_notificacao"));
    struct Esperado {
        QString assunto;
        QString chave;
        int empresa;
        QString remetente;
        // First and last note in this mail, counted from 1 within the load list. The text covers
        // the whole list and not just the chosen notes: 900's first mail includes 90001, which is
        // still in processing.
        int primeira;
        int ultima;
        bool continua;
    };
    // 901 first (load lists in descending order), then 900 in three mails of 10, 10 and 3
    const std::vector<Esperado> mails{
        {QStringLiteral("Romaneio 901 - Rapido Sul"), QStringLiteral("90103"), 2, QStringLiteral("filial@serra.com.br"), 1, 10, false},
        {QStringLiteral("Romaneio 900 - Rapido Sul"), QStringLiteral("90002"), 1, QStringLiteral("fat@serra.com.br"), 1, 10, true},
        {QStringLiteral("Romaneio 900 - Rapido Sul"), QStringLiteral("90002"), 1, QStringLiteral("fat@serra.com.br"), 11, 20, true},
        {QStringLiteral("Romaneio 900 - Rapido Sul"), QStringLiteral("90002"), 1, QStringLiteral("fat@serra.com.br"), 21, 23, false}};
    for (const auto& m : mails) {
        const int romaneio = m.assunto.contains(QLatin1String("901")) ? 901 : 900;
        QString lista;
        for (int i = m.primeira; i <= m.ultima; ++i)
            lista += nota(romaneio * 100 + i);
        // The mark follows the last note of a mail that has a successor, and the template's
        // closing text comes right after it without a line break.
        if (m.continua)
            lista += QStringLiteral("CONTINUE...");
        const QString empresa = m.empresa == 1 ? QStringLiteral("Frigorifico Serra") : QStringLiteral("Serra Filial");
        const QString mensagem = QStringLiteral("Carga %1 placa ABC1D%2:\r\n").arg(romaneio).arg(romaneio % 100, 2, 10, QLatin1Char('0'))
                                 + lista + QStringLiteral("Att, ") + empresa;
        QStringList destinos;
        // A mail fills three consecutive rows, one for each address of entity 600 whatever its
        // tipo_mail. Four mails make twelve rows, and the query's order by id_notificacao is what
        // lets them be read in groups of three.
        for (int k = 0; k < 3; ++k, n->Next()) {
            // Leaves the test when rows run short, before fields are read past the end.
            ASSERT_FALSE(n->Eof()) << m.assunto.toStdString();
            EXPECT_EQ(n->FieldByName(QStringLiteral("ASSUNTO"))->AsString(), m.assunto);
            EXPECT_EQ(n->FieldByName(QStringLiteral("MENSAGEM"))->AsString(), mensagem) << m.primeira;
            EXPECT_EQ(n->FieldByName(QStringLiteral("CHAVE"))->AsString(), m.chave);
            EXPECT_EQ(n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat(), m.empresa);
            EXPECT_EQ(n->FieldByName(QStringLiteral("REMETENTE"))->AsString(), m.remetente);
            EXPECT_EQ(n->FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO"))->AsFloat(), 3);
            EXPECT_EQ(n->FieldByName(QStringLiteral("TIPO"))->AsString(), QStringLiteral("E"));
            EXPECT_EQ(n->FieldByName(QStringLiteral("TABELA"))->AsString(), QStringLiteral("TALVO_NFE.NOTA_FISCAL"));
            EXPECT_EQ(n->FieldByName(QStringLiteral("ENVIADO"))->AsFloat(), 0);
            // The creation date is expected without a time of day.
            EXPECT_EQ(n->FieldByName(QStringLiteral("HORA"))->AsString(), QStringLiteral("00:00:00"));
            destinos << n->FieldByName(QStringLiteral("DESTINATARIO"))->AsString();
        }
        // The order of the addresses within a mail is left open, so they are sorted before the
        // comparison.
        destinos.sort();
        EXPECT_EQ(destinos, (QStringList{QStringLiteral("a@rapidosul.com.br"), QStringLiteral("b@rapidosul.com.br"),
                                         QStringLiteral("c@rapidosul.com.br")}));
    }
    EXPECT_TRUE(n->Eof()) << "a load list without an authorised chosen note was mailed";
}

TEST_F(Transportadora, NoAuthorisedNoteWritesNothing)
{
    // The first notes of 900 and 901, both left with status P.
    auto sel = selecao(QStringLiteral("90001, 90101"));
    edoc::EnviarEmailTransportadora(*sel, registra);
    // With nothing to mail, not even the opening and closing lines are logged.
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.notificacao")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.clausula_in WHERE chave = 15")).toInt(), 0);
}
