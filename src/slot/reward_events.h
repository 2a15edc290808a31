// Reward events and quiz badges.
#pragma once

// The streak celebration; fire starts it.
void streak_event(int fire);
// The miss gag; fire starts it, and every frame advances it.
void miss_gag(int fire);
// Banner of a review question.
void review_banner();
// Banner of a weak-list question.
void weak_banner();
// The answer-time badge.
void answer_time_badge();
// Keeps how long the current answer press has been held.
void answer_timer(int pressing);
// The pitch strip's song.
void sing();
// The badge of a correct answer (correct_badge).
void draw_correct_badge();
// The badge of a review question.
void draw_review_badge();
// The avatar's tip card in the hub.
void tip_card();
