// Which of the speech service's locales the desktop's voice speaks a text in: the language's own
// country first, then any that speaks the language, else none (the service's own stays).

#include "desktop/SpeechVoice.h"

#include <QObject>
#include <QTest>

class SpeechVoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void localeFor_data();
    void localeFor();
};

void SpeechVoiceTest::localeFor_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("spoken");
    // The locale's name, or "" for none.
    QTest::addColumn<QString>("chosen");

    QTest::newRow("Italian among others")
        << "it" << QStringList{"en_US", "it_IT", "de_DE"} << "it_IT";
    QTest::newRow("Italy before Switzerland, listed after it")
        << "it" << QStringList{"it_CH", "it_IT"} << "it_IT";
    QTest::newRow("Swiss Italian where there is no other")
        << "it" << QStringList{"en_US", "it_CH"} << "it_CH";
    QTest::newRow("the box's English") << "en" << QStringList{"it_IT", "en_GB", "en_US"} << "en_US";
    QTest::newRow("British English where there is no other")
        << "en" << QStringList{"it_IT", "en_GB"} << "en_GB";
    QTest::newRow("no Italian voice") << "it" << QStringList{"en_US", "de_DE"} << "";
    QTest::newRow("no voice at all") << "it" << QStringList{} << "";
    QTest::newRow("no language") << "" << QStringList{"it_IT"} << "";
}

void SpeechVoiceTest::localeFor()
{
    QFETCH(QString, language);
    QFETCH(QStringList, spoken);
    QFETCH(QString, chosen);

    QList<QLocale> locales;
    for (const QString& name : spoken) {
        locales.append(QLocale(name));
    }
    const std::optional<QLocale> locale =
        desktop::SpeechVoice::localeFor(language.toStdString(), locales);
    QCOMPARE(locale ? locale->name() : QString(), chosen);
}

QTEST_APPLESS_MAIN(SpeechVoiceTest)
#include "SpeechVoiceTest.moc"
