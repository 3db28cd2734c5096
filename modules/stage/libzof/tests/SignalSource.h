/*
 * Test doubles for the signal adapters: SignalSource declares one signal per payload type, both
 * plain and by non-const reference, and SlotTarget receives them. Plain slots count the call and
 * store the value in last as a QVariant. Answering slots instead write a preset answer field into
 * the argument, so a test can check that a value flows back to the emitter.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// Emits one signal of every payload type the adapters carry, and answers
// reference signals by writing into the argument.
class SignalSource : public QObject
{
    Q_OBJECT

signals:
    void voidSignal();
    void boolSignal(bool value);
    void intSignal(int value);
    void intRefSignal(int& value);
    void uintSignal(unsigned int value);
    void stringSignal(const QString& value);
    void stringRefSignal(QString& value);
    void stringListSignal(const QStringList& value);
    void stringListRefSignal(QStringList& value);
};

// Slots that record what they received, and write answers into references.
class SlotTarget : public QObject
{
    Q_OBJECT

public:
    // Counts every slot invocation, plain or answering, so a test can tell whether a connection
    // fired at all.
    int calls = 0;
    QVariant last;
    int intAnswer = 0;
    QString stringAnswer;
    QStringList listAnswer;
    bool boolAnswer = false;

public slots:
    void onVoid() { ++calls; }
    void onBool(bool value)
    {
        ++calls;
        last = value;
    }
    void onInt(int value)
    {
        ++calls;
        last = value;
    }
    void onUInt(unsigned int value)
    {
        ++calls;
        last = value;
    }
    void onString(const QString& value)
    {
        ++calls;
        last = value;
    }
    void onStringList(const QStringList& value)
    {
        ++calls;
        last = value;
    }
    // Overwrites the emitter's int with intAnswer, which a test sets beforehand.
    void answerInt(int& value)
    {
        ++calls;
        value = intAnswer;
    }
    void answerBool(bool& value)
    {
        ++calls;
        value = boolAnswer;
    }
    void answerString(QString& value)
    {
        ++calls;
        value = stringAnswer;
    }
    void answerStringList(QStringList& value)
    {
        ++calls;
        value = listAnswer;
    }
};
