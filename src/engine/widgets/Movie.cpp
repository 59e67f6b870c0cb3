/*
 * Plays a movie over the scene and reports its end through a Playback shared with the caller,
 * which outlives the movie's object. The end of the film, a failure, a tap and the hiding of the
 * object all lead to Finish, where the first to arrive decides the result.
 */
#include "engine/widgets/Movie.h"

#include <limits>

#include "engine/drawing/Canvas.h"
#include "engine/services/Backend.h"
#include "engine/services/Log.h"

namespace Engine {

std::shared_ptr<const Movie::Playback> Movie::Play(const std::filesystem::path& file, float volume) {
    auto playback = std::make_shared<Playback>();
    auto surface = Backend::Current().OpenMovie(file);
    if (!surface) {
        Log::Warning("The movie {} cannot be played", file.string());
        // The caller gets a playback that is already done, so waiting for it ends at once.
        playback->done = true;
        return playback;
    }
    const Ref<Object> screen = Object::Create("Movie");
    screen->SetSize(CanvasSize);
    screen->sortingOrder = std::numeric_limits<int>::max();
    const Ref<Movie> movie = screen->Add<Movie>();
    movie->playback = playback;
    movie->surface = std::move(surface);
    movie->sound = Backend::Current().PlaySound(file, volume, false);
    return playback;
}

void Movie::Draw(Canvas& canvas, const DrawState& state) const {
    DrawState backdrop = state;
    backdrop.tint = Colors::Black;
    canvas.Add(PictureDraw{}, backdrop);

    const Vec2 size = surface->Size();
    // The smaller ratio keeps the whole picture visible: 1600 by 1200 on a 1600 by 900 canvas is
    // drawn at 1200 by 900, with black at the sides.
    const Vec2 half = size * std::min(CanvasSize.x / size.x, CanvasSize.y / size.y) / 2;
    DrawState picture = state;
    picture.rect = {-half, half};
    canvas.Add(SurfaceDraw{surface, static_cast<uint64_t>(surface->time * surface->Rate())}, picture);
}

void Movie::OnFrame() {
    surface->time += Time::Delta;
    if (surface->Failed() || surface->time >= surface->Length()) {
        Finish(!surface->Failed());
    }
}

void Movie::Finish(bool succeeded) {
    // The result must be set before Destroy, so that a Finish(false) from OnHidden cannot
    // overwrite it.
    if (playback->done) {
        return;
    }
    *playback = {true, succeeded};
    Backend::Current().StopSound(sound);
    object->Destroy();
}

}  // namespace Engine
