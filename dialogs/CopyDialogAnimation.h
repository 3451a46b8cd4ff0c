#ifndef COPYDIALOGANIMATION_H
#define COPYDIALOGANIMATION_H

#include <QLabel>
#include <QStringList>

class QMovie;

// Plays animated images one after another, in a loop, over the whole of its parent.
class CopyDialogAnimation : public QLabel
{
    Q_OBJECT
public:
    CopyDialogAnimation(const QStringList &images, QWidget *parent);
    ~CopyDialogAnimation() override;

    // The index of the image that plays.
    int CurrentImage() const { return current; }
    QMovie *Movie() const { return movie; }

private:
    void Play(int index);
    void OnFinished();

    QStringList images;
    QMovie *movie = nullptr;
    int current = 0;
};

#endif
