/*
 * Plays one level partly by the walkthrough and partly by chance, and throws as soon as a rule is
 * broken. The walkthrough leads to a random line, rambling is mixed with its next lines, and the
 * level is checked at rest. Then the finisher and the rambler take turns until the level is left
 * or the rounds run out. Since ramble checks after each step, the hand's log ends close to the
 * step that broke the rule.
 */
#include "roam/trial.h"

#include <set>

#include "roam/finisher.h"
#include "roam/rambler.h"

namespace pellix::roam {
namespace {

void require(bool holds, const std::string& complaint) {
    if (!holds) {
        throw std::runtime_error(complaint);
    }
}

std::int64_t secondsCounted(const Hand& hand) {
    std::int64_t seconds = 0;
    for (int level = 1; level <= levelCount; ++level) {
        seconds += hand.player.game.shell.scores().timeCount(level);
    }
    return seconds;
}

void checkSlots(const Hand& hand) {
    std::set<std::string> slots;
    for (const int item : hand.player.progress().held) {
        const Clip& icon = hand.icon(item);
        bool placed = false;
        // Tries pos1, pos2 and so on, and ends when the icon is placed or a number has no slot.
        for (int number = 1; const Clip* slot = placed ? nullptr : icon.parent()->find(numbered("pos", number));
             ++number) {
            // A slot serves one icon. If two icons stand at pos3, the first claims it; the second
            // finds the name taken and goes on to the later slots.
            placed = slot->position() == icon.position() && slots.insert(slot->name()).second;
        }
        require(placed, icon.name() + " has no slot of its own");
    }
}

void checkAtRest(Hand& hand) {
    hand.rest();
    const std::int64_t before = secondsCounted(hand);
    hand.wait(10'000);  // longer than the end of a level takes
    // Ten seconds of waiting may add ten to the count, while a second clock would bring it to
    // about twenty.
    require(secondsCounted(hand) <= before + 10, "the level has two clocks");
    hand.closeOverlays();
    if (!hand.playing()) {
        return;
    }
    const std::vector<Player::Control> controls = hand.player.controls();
    const auto ofTheLevel = [](const Player::Control& it) { return it.clip->path().starts_with("cont_mc"); };
    require(std::any_of(controls.begin(), controls.end(), ofTheLevel), "nothing can be pressed");
    for (const int item : hand.player.progress().held) {
        // Hidden icons are let off. For the others pageTo really turns the pages, so the strip may
        // end up on a different page.
        require(!hand.icon(item).visible() || hand.pageTo(item), hand.icon(item).name() + " cannot be paged to");
    }
}

void ramble(Hand& hand, Rambler& rambler, int steps) {
    for (; steps > 0 && hand.playing(); --steps) {
        rambler.step();
        checkSlots(hand);
        require(hand.player.host.loopsPlaying <= 1, "two loops of the music play");
    }
}

}  // namespace

void trial(Hand& hand, const Road& road, std::uint32_t seed) {
    // A copy, because the rambler adds to it, while the road is const and serves plays on several
    // threads at once.
    Ways ways = road.ways;
    Rambler rambler(hand, ways, seed);

    // Chance alone opens no lock, so the walkthrough leads in, and stops before a wait as readily as after one.
    std::size_t line = 0;
    // With a first line of 3 and a last of 10, below(8) gives 0 to 7, so start is 3 to 10. The
    // line at start is not played yet.
    const std::size_t start =
        road.firstInLevel + static_cast<std::size_t>(rambler.below(road.lastInLevel - road.firstInLevel + 1));
    for (; line < start; ++line) {
        require(hand.attempt(road.lines[line]), "the walkthrough fails at \"" + road.lines[line] + '"');
    }
    for (int burst = 1 + rambler.below(8); burst > 0 && hand.playing(); --burst) {
        ramble(hand, rambler, 1 + rambler.below(20));
        for (int more = rambler.below(6); more > 0 && line <= road.lastInLevel && hand.playing(); --more) {
            // The result is ignored and the line counts as used, since the random touches may have
            // made it impossible or needless.
            hand.follow(road.lines[line++]);
        }
    }
    hand.attempt("deactivate");  // lifts a finger that the walkthrough has left down
    checkAtRest(hand);

    // Between its rounds the finisher pokes about, which finds the ways that the walkthrough does not take.
    constexpr int mostRounds = 40;
    // The finisher and the rambler hold the same ways, so what one round of poking finds can guide
    // the next walk.
    Finisher finisher(hand, road, ways);
    for (int round = 0; round < mostRounds && hand.playing(); ++round) {
        // Rounds 3, 7, 11 and so on also search. No rambling follows round 0; up to 100 steps
        // follow each later one.
        finisher.walkTheRoad(round % 4 == 3);
        ramble(hand, rambler, round == 0 ? 0 : 100);
    }
    require(!hand.playing(), "the level cannot be finished");
    const Scoreboard& scores = hand.player.game.shell.scores();
    // A score of zero passes only if no seconds have been counted either.
    require(scores.overallScore() > 0 || secondsCounted(hand) == 0, "the level was left without a score");
}

}  // namespace pellix::roam
