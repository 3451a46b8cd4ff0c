/*
 * Loops through a list of animated images on a black label that covers its parent. Each time a
 * movie finishes, it is replaced by a new movie of the next image.
 */
#include "CopyDialogAnimation.h"

#include <QMovie>

CopyDialogAnimation::CopyDialogAnimation(const QStringList &images, QWidget *parent)
    : QLabel(parent), images(images)
{
    setGeometry(0, 0, parent->width(), parent->height());
    setAlignment(Qt::AlignCenter);
    setScaledContents(true);
    setStyleSheet(QStringLiteral("background-color: black;"));
    Play(0);
}

CopyDialogAnimation::~CopyDialogAnimation()
{
    delete movie;
}

void CopyDialogAnimation::Play(int index)
{
    current = index;
    delete movie;
    movie = new QMovie(images.value(index));
    // Queued, so Play, which deletes this movie, runs only after the movie's finished signal has
    // returned.
    connect(movie, &QMovie::finished, this, &CopyDialogAnimation::OnFinished, Qt::QueuedConnection);
    setMovie(movie);
    movie->start();
}

void CopyDialogAnimation::OnFinished()
{
    Play((current + 1) % images.size());
}
